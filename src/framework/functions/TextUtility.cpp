/*
 * Small text helpers for file names, ASCII case and durations. The case functions share one letter
 * shift, and both duration formats share one clock routine, to which the minutes version adds the
 * sign, days and fraction.
 */
#include "framework/functions/TextUtility.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/content/Assets.h"

namespace PW::Functions {
namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;
constexpr long long kTicksPerSecond = 10'000'000;

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Only the 26 letters from fromA on are moved, so digits, punctuation and the bytes of
        // accented letters stay as they are.
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

// Expects a count that is not negative. Whole days are dropped: 90061 seconds is a day and 3661
// seconds, which gives 01:01:01.
std::string TimeOfDay(long long seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds % kSecondsPerDay / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

std::string FileUtility::GetFileNameWithoutExtension(std::string_view filename) {
    // Without a dot, find gives npos and substr keeps the whole name.
    return std::string(filename.substr(0, filename.find('.')));
}

std::string FileUtility::GetNameWithoutPath(std::string_view path) {
    return std::string(engine::Assets::NameOf(path));
}

std::string FileUtility::WithExtension(std::string path, std::string_view extension) {
    if (!path.ends_with(extension)) path += extension;
    return path;
}

std::string StringUtility::ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}
std::string StringUtility::ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

bool StringUtility::IsEqualTo(std::string_view a, std::string_view b, bool caseSensitive) {
    return caseSensitive ? a == b : ToUpper(a) == ToUpper(b);
}

std::string TimeUtility::MinutesToString(double minutes) {
    // Rounding to whole ticks comes before the split, so a fraction that rounds up carries into
    // the seconds. For example, -0.025 minutes is 15,000,000 ticks and gives -00:00:01.5000000.
    const long long ticks = std::llround(std::abs(minutes) * 60 * kTicksPerSecond);
    const long long seconds = ticks / kTicksPerSecond;
    std::string text = minutes < 0 ? "-" : "";
    if (seconds >= kSecondsPerDay) text += fmt::format("{}.", seconds / kSecondsPerDay);
    text += TimeOfDay(seconds);
    if (ticks % kTicksPerSecond != 0) text += fmt::format(".{:07}", ticks % kTicksPerSecond);
    return text;
}

std::string TimeUtility::SecondsToString(double seconds) {
    return TimeOfDay(std::llround(std::floor(std::abs(seconds))));
}

}  // namespace PW::Functions
