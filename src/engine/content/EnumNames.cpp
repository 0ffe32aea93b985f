/*
 * Turns enum values into names and back by cutting the enumerator out of compiler signatures,
 * where index 0 stands for kFirstEnumValue. EnumValue runs EnumName over the whole range and takes
 * the first match.
 */
#include "engine/content/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace engine::detail {

std::string_view EnumName(std::span<const char* const> signatures, int value) {
    if (value < kFirstEnumValue || value >= kFirstEnumValue + std::ssize(signatures)) return {};
    std::string_view name = signatures[value - kFirstEnumValue];  // "... [with auto kValue = Side::Left]"
    name = name.substr(0, name.rfind(']'));
    // "Side::Left" is cut to "Left", while a cast such as "(Side)7" leaves "7", which the next
    // line rejects by its first character.
    name.remove_prefix(name.find_last_of(":) ") + 1);
    return std::isdigit(name.front()) || name.front() == '-' ? std::string_view() : name;
}

std::optional<int> EnumValue(std::span<const char* const> signatures, std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (int value = kFirstEnumValue; value < kFirstEnumValue + std::ssize(signatures); ++value) {
        if (!name.empty() && std::ranges::equal(EnumName(signatures, value), name, {}, lower, lower)) return value;
    }
    return std::nullopt;
}

}  // namespace engine::detail
