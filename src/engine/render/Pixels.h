#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// An image in memory, rows from the top.
struct Pixels {
    /// Images that claim a longer side are refused before they are decoded.
    static constexpr int kMaxSide = 4096;
    /// A progressive JPEG has about ten scans, and the decoder makes a pass over the whole picture for each, so a file
    /// of more than this, which no encoder makes, is refused.
    static constexpr int kMaxScans = 64;

    int width = 0;
    int height = 0;
    std::vector<Pixel> data;

    Pixels() = default;
    Pixels(int width, int height, Pixel fill = {})
        : width(width), height(height), data(static_cast<std::size_t>(width) * height, fill) {}

    /// Decodes PNG or JPG bytes, which need not be trusted. A file cut before its end gives nothing.
    static std::optional<Pixels> Decode(std::string_view bytes);
    /// The file's bytes; empty when there are no pixels.
    std::string EncodePng() const;
    std::string EncodeJpg(int quality = 85) const;

    bool IsEmpty() const { return data.empty(); }
    Pixel& At(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace engine
