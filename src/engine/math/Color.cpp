/*
 * Converts colours from hexadecimal text and to packed bytes.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Rejects text with anything but hexadecimal digits up to its end; empty text passes here but
    // fails the length checks.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    if (text.size() == 6) return Hex(bits);
    if (text.size() == 8) return Hex(bits >> 8, (bits & 255) / 255.0f);
    return std::nullopt;
}

std::uint32_t Color::Packed() const {
    const auto byte = [](float channel) {
        // Written so that a NaN channel becomes 0 instead of reaching the rounding.
        return channel > 0.0f ? static_cast<std::uint32_t>(std::lround(std::min(channel, 1.0f) * 255.0f)) : 0u;
    };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace engine
