#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The values of content/settings.yaml, overridden by the user's settings file. Nested keys are joined with dots:
/// "device.dpi". A value of the wrong kind is reported and gives the fallback.
namespace engine::Settings {

bool Has(std::string_view key);
std::string String(std::string_view key, std::string_view fallback = {});
int Int(std::string_view key, int fallback = 0);
float Float(std::string_view key, float fallback = 0.0f);
bool Bool(std::string_view key, bool fallback = false);

void Set(std::string_view key, std::string_view value);
/// Lays a file over what is set.
void Merge(const std::filesystem::path& file);
/// Lays a user's file over the defaults. A key that they lack, a value of another kind than theirs, and a number
/// that the engine cannot work with are reported with their file and line, and leave the default. What is not a file
/// of text of at most 1 MiB is not read at all: the log says why, and all defaults stay.
void Override(const std::filesystem::path& file);

}  // namespace engine::Settings
