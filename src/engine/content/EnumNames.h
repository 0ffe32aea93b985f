#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

/// Only values in this range get a name.
inline constexpr int kFirstEnumValue = -1;
inline constexpr int kEnumValueCount = 48;

/// The compiler spells the enumerator out in this function's signature, or writes a cast where there is none.
template <auto kValue>
constexpr const char* EnumSignature() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... kIndex>
constexpr auto EnumSignatures(std::integer_sequence<int, kIndex...>) {
    return std::array{EnumSignature<static_cast<Enum>(kIndex + kFirstEnumValue)>()...};
}

template <class Enum>
inline constexpr auto kEnumSignatures = EnumSignatures<Enum>(std::make_integer_sequence<int, kEnumValueCount>());

std::string_view EnumName(std::span<const char* const> signatures, int value);
std::optional<int> EnumValue(std::span<const char* const> signatures, std::string_view name);

}  // namespace detail

/// The enumerator's name in the source; empty for a value without one.
template <class Enum>
std::string_view EnumName(Enum value) {
    return detail::EnumName(detail::kEnumSignatures<Enum>, static_cast<int>(value));
}

/// Ignores case.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = detail::EnumValue(detail::kEnumSignatures<Enum>, name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace engine
