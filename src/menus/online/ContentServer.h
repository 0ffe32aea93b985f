#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/net/Json.h"

/// What the readers of the maker's servers share. Nothing a server sends is trusted: not its size, nor its names.
namespace PW::ContentServer {

// Anything larger would hold up the frame that reads it.
inline constexpr std::size_t kMaxTextSize = 512 << 10;
inline constexpr std::size_t kMaxListLength = 100;

/// The text at an address that the game built itself. Nothing when that fails or the text is too large.
engine::Task<std::optional<std::string>> Fetch(std::string address);

/// The objects in a list. Nothing when it is no list, is too long, or holds only other things.
std::optional<engine::Json::Array> Records(const engine::Json& list);
/// The same for the list under one key of a JSON text.
std::optional<engine::Json::Array> Records(std::string_view text, std::string_view key);

/// A name from a server as one step of an address. Nothing when it could lead elsewhere.
std::optional<std::string> PathSegment(std::string_view name);
/// Empty for a name that `PathSegment` refuses.
std::string FileAddress(const std::string& folder, std::string_view name, std::string_view extension = {});

}  // namespace PW::ContentServer
