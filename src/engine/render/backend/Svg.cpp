/*
 * Turns SVG text into a form that can be recoloured and rasterised repeatedly. Parse first
 * rewrites gradients and colours, which can change the text's length, and only then records the
 * view box, the end of the root tag and the offsets of the colour digits. Rasterize works on a
 * copy: it overwrites digits at those offsets, then inserts the output size into the root tag and
 * hands the result to SDL_image. The offsets hold only while m_text stays as Parse left it.
 */
#include "engine/render/backend/Svg.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/render/backend/Surface.h"

namespace engine {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
constexpr std::size_t kColorDigits = 6;

/// The value of an attribute, as a view into the tag.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    // A hit counts only after whitespace and directly before an equals sign, so width is not found
    // inside stroke-width. In <svg width="8", at is 5 and quote is 11; whichever character stands
    // at quote must also close the value.
    for (std::size_t at = tag.find(name); at != kNone; at = tag.find(name, at + 1)) {
        const std::size_t quote = at + name.size() + 1;
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        if (quote >= tag.size() || tag[quote - 1] != '=') continue;
        const std::size_t end = tag.find(tag[quote], quote + 1);
        if (end != kNone) return tag.substr(quote + 1, end - quote - 1);
    }
    return {};
}

// Consumes leading separators and one number, so repeated calls walk through a list. Text that is
// no number gives 0 and stays in place, as a unit after a number does: "32px" gives 32 and leaves
// "px".
float TakeNumber(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" ,\t\n\r"), text.size()));
    float number = 0.0f;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    return std::isfinite(number) ? number : 0.0f;
}

Area ReadViewBox(std::string_view rootTag) {
    if (std::string_view numbers = Attribute(rootTag, "viewBox"); !numbers.empty()) {
        // Braces evaluate from left to right, which the order of these calls relies on: "2 3 24
        // 12" gives the corners (2, 3) and (26, 15).
        const Vec2 corner{TakeNumber(numbers), TakeNumber(numbers)};
        return {corner, corner + Vec2{TakeNumber(numbers), TakeNumber(numbers)}};
    }
    std::string_view width = Attribute(rootTag, "width");
    std::string_view height = Attribute(rootTag, "height");
    return {Vec2(0.0f), {TakeNumber(width), TakeNumber(height)}};
}

// Leaves out the closing bracket. Without one, the view runs to the end of the text.
std::string_view TagAt(std::string_view text, std::size_t start) {
    return text.substr(start, text.find('>', start) - start);
}

/// The rasteriser takes a gradient's fractions of the bounding box for lengths, but understands percentages.
void SpellGradientsInPercent(std::string& text) {
    for (const std::string_view element : {"<linearGradient", "<radialGradient"}) {
        for (std::size_t at = text.find(element); at != kNone; at = text.find(element, at + 1)) {
            if (Attribute(TagAt(text, at), "gradientUnits") == "userSpaceOnUse") continue;
            for (const std::string_view name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
                // The tag is looked up afresh for each name, because a replacement moves the text
                // under earlier views.
                std::string_view value = Attribute(TagAt(text, at), name);
                if (value.empty() || value.ends_with('%')) continue;
                const std::size_t position = value.data() - text.data();
                // Saved before TakeNumber, which shortens the view it reads from. A value of 0.25
                // becomes 25.000000%.
                const std::size_t length = value.size();
                text.replace(position, length, fmt::format("{:f}%", TakeNumber(value) * 100.0f));
            }
        }
    }
}

/// Calls `visit(position, digitCount)` for each `#` that starts a colour rather than a reference.
void ForEachHexColor(const std::string& text, auto visit) {
    for (std::size_t at = text.find('#'); at != kNone; at = text.find('#', at + 1)) {
        const std::string_view before(text.data(), at);
        // These are url(#id), a link to an id, and a numeric character reference such as &#38;.
        if (before.ends_with('(') || before.ends_with("href=\"") || before.ends_with('&')) continue;
        // The text is searched anew after each visit, so a visitor may lengthen it.
        visit(at + 1, text.find_first_not_of(kHexDigits, at + 1) - at - 1);
    }
}

/// Gives all colours one spelling, so that they can be overwritten in place.
void SpellColorsInFull(std::string& text) {
    constexpr std::string_view kWhite = "\"white\"";
    // The quotes belong to the match, so only a whole value is replaced. An id of that name stays,
    // or references to it would break.
    for (std::size_t at = text.find(kWhite); at != kNone; at = text.find(kWhite, at + 1)) {
        if (!std::string_view(text.data(), at).ends_with("id=")) text.replace(at, kWhite.size(), "\"#ffffff\"");
    }
    ForEachHexColor(text, [&](std::size_t at, std::size_t digits) {
        // Doubles each digit: 1af becomes 11aaff.
        if (digits == 3) text.replace(at, 3, fmt::format("{0}{0}{1}{1}{2}{2}", text[at], text[at + 1], text[at + 2]));
    });
}

}  // namespace

std::optional<Svg> Svg::Parse(std::string text) {
    SpellGradientsInPercent(text);
    SpellColorsInFull(text);
    const std::size_t root = text.find("<svg");
    if (root == kNone || text.find("</svg>", root) == kNone) return std::nullopt;

    Svg svg;
    svg.m_rootTagEnd = text.find('>', root);
    svg.m_viewBox = ReadViewBox(TagAt(text, root));
    if (svg.m_viewBox.Size().x <= 0.0f || svg.m_viewBox.Size().y <= 0.0f) return std::nullopt;
    // Runs last because it stores offsets into the final text. They are indices, not pointers, so
    // they survive the move into m_text.
    ForEachHexColor(text, [&](std::size_t at, std::size_t digits) {
        if (digits != kColorDigits) return;
        ColorUse& use = svg.m_colors.emplace_back(at, 0u);
        std::from_chars(&text[at], &text[at + kColorDigits], use.color, 16);
    });
    svg.m_text = std::move(text);
    return svg;
}

bool Svg::Uses(std::uint32_t color) const {
    // Sees the spelling that Parse produced, so a fill of "white" or "#fff" is found as 0xffffff.
    return std::ranges::find(m_colors, color, &ColorUse::color) != m_colors.end();
}

Pixels Svg::Rasterize(int width, int height, std::span<const Recoloring> recolorings, bool blackenOthers) const {
    std::string text = m_text;
    // Must precede the insertion below, which shifts what follows the root tag. Padding to six
    // digits, as in 0000ff for 0xff, fills the old colour exactly; a replacement above 0xffffff
    // would run over the text behind it.
    for (const ColorUse& use : m_colors) {
        const auto match = std::ranges::find(recolorings, use.color, &Recoloring::from);
        if (match == recolorings.end() && !blackenOthers) continue;
        fmt::format_to(&text[use.position], "{:06x}", match != recolorings.end() ? match->to : 0u);
    }
    // The last of two attributes wins. Filling whole pixels both ways keeps abutting pictures free of seams.
    text.insert(m_rootTagEnd,
                fmt::format(R"( width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none")",
                            width, height, m_viewBox.min.x, m_viewBox.min.y, m_viewBox.Size().x, m_viewBox.Size().y));
    // The stream borrows the memory of text, which therefore has to outlive it. The loader leaves
    // the stream open, so it is closed here.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    Pixels pixels = TakeSurface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    return pixels;
}

}  // namespace engine
