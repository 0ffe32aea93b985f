#pragma once

#include <string>
#include <string_view>

namespace engine::Url {

/// Percent-encodes all but letters, digits and "-._~", so the text is safe as a path segment or a query value.
std::string Escape(std::string_view text);

/// Percent-encodes only what no address may hold (blanks, control characters, bytes beyond ASCII).
std::string EscapeIllegal(std::string_view address);

/// Undoes percent-encoding. A malformed escape stays as it is.
std::string Unescape(std::string_view text);

/// The scheme in lower case ("https"), or an empty text when the address does not start with one.
std::string Scheme(std::string_view address);

/// The host in lower case, without user and port; empty when the address names none.
std::string Host(std::string_view address);

}  // namespace engine::Url
