#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Pixels.h"

namespace engine {

/// Replaces one 0xRRGGBB colour by another.
struct Recoloring {
    std::uint32_t from;
    std::uint32_t to;
};

/// The text of a drawing, ready to be rasterised at any size on any thread.
class Svg {
public:
    /// Nothing when there is no complete `svg` element with a size.
    static std::optional<Svg> Parse(std::string text);

    /// In SVG units, y down.
    const Area& ViewBox() const { return m_viewBox; }
    bool Uses(std::uint32_t color) const;
    bool HasStrokes() const { return m_text.find("stroke") != std::string::npos; }
    /// With straight alpha. With `blackenOthers`, the colours that are not replaced turn black.
    Pixels Rasterize(int width, int height, std::span<const Recoloring> recolorings = {},
                     bool blackenOthers = false) const;

private:
    struct ColorUse {
        std::size_t position;  ///< Of the six hex digits.
        std::uint32_t color;
    };

    std::string m_text;
    std::size_t m_rootTagEnd = 0;
    Area m_viewBox;
    std::vector<ColorUse> m_colors;
};

}  // namespace engine
