/*
 * Decodes UTF-8 text, breaks it into lines and places a glyph for each character but spaces. Line
 * breaking works in ems, so widths are divided by the font size on the way in and sizes multiplied
 * by it on the way out. Arrange lets FitFontSize pick a size, breaks the lines at that size and
 * places them by their alignment, with y pointing up. Measure uses the style's own size, without
 * shrinking.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/core/Service.h"
#include "engine/render/backend/Fonts.h"

namespace engine {
namespace {

// In ems. Tighter than the typeface's own, which leaves room for stacked accents; capitals sit in the middle.
constexpr float kLineHeight = 1.25f;
constexpr float kAscent = 0.97f;

constexpr float kShrinkStep = 0.95f;
/// Lets text fit a box that was measured for it.
constexpr float kSlack = 1.001f;
constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // Leading ones give the sequence length: 0 for ASCII, 1 for a stray continuation byte.
        // 0xC3 0xA9 has length 2, so the mask 0x1F leaves 3, and 3 << 6 | 0x29 is 0xE9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        const bool isValid = missing == 0 && length != 1 && length <= 4 && character <= 0x10FFFF;
        // A broken sequence becomes one replacement character. Dropping `\r` makes a CRLF a single
        // line break.
        if (character != '\r') characters += !isValid ? kReplacementCharacter : character == '\t' ? U' ' : character;
    }
    return characters;
}

struct Line {
    // A view into the decoded text, which must outlive the Paragraphs.
    std::u32string_view text;
    float width;  ///< In ems.
};

/// Text broken into lines, measured in ems.
class Paragraphs {
public:
    Paragraphs(std::u32string_view text, const TextStyle& style, float maxWidth) : m_style(style) {
        while (!text.empty()) TakeLine(text, style.wrap ? maxWidth * kSlack : kInfinity);
    }

    const std::vector<Line>& Lines() const { return m_lines; }
    bool SplitsAWord() const { return m_splitsAWord; }
    float LineStep() const { return kLineHeight * m_style.lineSpacing; }
    float Advance(char32_t character) const { return Service<Fonts>().Advance(character, m_style.bold); }

    Vec2 Size() const {
        if (m_lines.empty()) return Vec2(0.0f);
        // Line spacing stretches only the steps between lines, so a single line is kLineHeight
        // high whatever the spacing.
        return {std::ranges::max(m_lines, {}, &Line::width).width,
                kLineHeight + LineStep() * static_cast<float>(m_lines.size() - 1)};
    }

private:
    void TakeLine(std::u32string_view& text, float maxWidth) {
        std::size_t end = 0;
        std::size_t lastBreak = 0;
        for (float width = 0.0f; end < text.size() && text[end] != '\n'; ++end) {
            width += Advance(text[end]);
            // `end > 0` takes at least one character however narrow the room, so the constructor's
            // loop ends. Spaces may run past the edge; AddLine trims them.
            if (width > maxWidth && end > 0 && text[end] != ' ') {
                m_splitsAWord |= lastBreak == 0;
                // With 1 em per character and room for 5, `red fox` overflows at `o`, goes back to
                // the break at 4 and leaves `fox` for the next line.
                if (lastBreak > 0) end = lastBreak;
                break;
            }
            if (text[end] == ' ' || text[end] == '-') lastBreak = end + 1;
        }
        AddLine(text.substr(0, end));
        text.remove_prefix(end < text.size() && text[end] == '\n' ? end + 1 : end);
    }

    void AddLine(std::u32string_view text) {
        while (text.ends_with(U' ')) text.remove_suffix(1);
        float width = 0.0f;
        for (const char32_t character : text) width += Advance(character);
        m_lines.push_back({text, width});
    }

    TextStyle m_style;
    std::vector<Line> m_lines;
    bool m_splitsAWord = false;
};

float OrUnbounded(float length) {
    return length > 0.0f ? length : kInfinity;
}

float FitFontSize(std::u32string_view text, const TextStyle& style, Vec2 room) {
    float size = style.size;
    // 32 goes to 30.4, then 28.88, down to exactly minSize, which is taken without a test. Each
    // size breaks the lines anew, since smaller text has room for more ems.
    for (; style.minSize > 0.0f && size > style.minSize; size = std::max(size * kShrinkStep, style.minSize)) {
        const Paragraphs paragraphs(text, style, room.x / size);
        const Vec2 taken = paragraphs.Size() * size / kSlack;
        if (taken.x <= room.x && taken.y <= room.y && !paragraphs.SplitsAWord()) break;
    }
    return size;
}

/// The share of the spare room that goes before the text: both kinds of alignment list start, middle, end.
float LeadingShare(auto alignment) {
    return static_cast<float>(alignment) * 0.5f;
}

}  // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    return Paragraphs(DecodeUtf8(text), style, OrUnbounded(maxWidth) / style.size).Size() * style.size;
}

void TextLayout::Arrange(std::string_view text, const TextStyle& style, const Area& box) {
    const std::u32string characters = DecodeUtf8(text);
    const Vec2 room{OrUnbounded(box.Size().x), OrUnbounded(box.Size().y)};
    m_fontSize = FitFontSize(characters, style, room);
    m_isBold = style.bold;

    const Paragraphs paragraphs(characters, style, room.x / m_fontSize);
    const auto leftOf = [&](float width) { return box.min.x + (box.Size().x - width) * LeadingShare(style.align); };
    const Vec2 size = paragraphs.Size() * m_fontSize;
    const float top = box.max.y - (box.Size().y - size.y) * LeadingShare(style.verticalAlign);
    m_extent = {{leftOf(size.x), top - size.y}, {leftOf(size.x) + size.x, top}};
    m_lineCount = static_cast<int>(paragraphs.Lines().size());

    m_glyphs.clear();
    float baseline = top - kAscent * m_fontSize;
    for (const Line& line : paragraphs.Lines()) {
        Vec2 pen{leftOf(line.width * m_fontSize), baseline};
        for (const char32_t character : line.text) {
            if (character != ' ') m_glyphs.push_back({character, pen});
            pen.x += paragraphs.Advance(character) * m_fontSize;
        }
        baseline -= paragraphs.LineStep() * m_fontSize;
    }
}

}  // namespace engine
