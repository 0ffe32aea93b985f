#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    /// The height of the em square, in the units of the box.
    float size = 32.0f;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Above 0: the text shrinks as far as this size to fit its box.
    float minSize = 0.0f;
    float lineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text set in a box. Needs no GL context. Keep one and arrange it again only when something changed.
class TextLayout {
public:
    struct Glyph {
        char32_t character;
        Vec2 pen;  ///< On the baseline.
    };

    /// The size of the text at `style.size`; it wraps at `maxWidth` when that is above 0 and the style wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);

    /// A box without width is a point that the text is aligned to.
    void Arrange(std::string_view text, const TextStyle& style, const Area& box);

    const std::vector<Glyph>& Glyphs() const { return m_glyphs; }
    /// The room that the lines take up.
    const Area& Extent() const { return m_extent; }
    /// The size after shrinking to fit.
    float FontSize() const { return m_fontSize; }
    int LineCount() const { return m_lineCount; }
    bool IsBold() const { return m_isBold; }

private:
    std::vector<Glyph> m_glyphs;
    Area m_extent;
    float m_fontSize = 0.0f;
    int m_lineCount = 0;
    bool m_isBold = false;
};

}  // namespace engine
