#pragma once

#include <string>
#include <string_view>

namespace PW::Functions::FileUtility {

/// The text before the first dot; folders stay.
std::string GetFileNameWithoutExtension(std::string_view filename);
/// "dir/file.tar.gz" gives "file".
std::string GetNameWithoutPath(std::string_view path);
/// Appends the extension unless the path ends with it.
std::string WithExtension(std::string path, std::string_view extension);

}  // namespace PW::Functions::FileUtility

/// Only ASCII letters have a case here, whatever the device's language.
namespace PW::Functions::StringUtility {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool IsEqualTo(std::string_view a, std::string_view b, bool caseSensitive = false);

}  // namespace PW::Functions::StringUtility

namespace PW::Functions::TimeUtility {

/// [-][days.]hh:mm:ss[.fffffff]
std::string MinutesToString(double minutes);
/// hh:mm:ss, without the days.
std::string SecondsToString(double seconds);

}  // namespace PW::Functions::TimeUtility
