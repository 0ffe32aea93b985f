/*
 * Draws text in a box centred on the object's origin, arranged on first use and kept until the
 * text changes. The bounds and Draw both go through Layout, so whichever asks first pays for
 * arranging and the other reuses the result.
 */
#include "engine/render/TextRenderer.h"

#include <utility>

#include "engine/content/Schema.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// How far text shrinks to fit its box, as a share of its size.
constexpr float kMinSizeShare = 0.3f;

}  // namespace

void TextRenderer::Describe(Schema<TextRenderer>& schema) {
    schema.Inherit<Renderer>()
        .Field("text", &TextRenderer::m_text)
        .Field("size", &TextRenderer::m_size)
        .Field("bold", &TextRenderer::m_isBold)
        .Field("align", &TextRenderer::m_align)
        .Field("box", &TextRenderer::m_box)
        .Action("SetText", &TextRenderer::SetText);
}

void TextRenderer::SetText(std::string text) {
    if (text != m_text) m_isArranged = false;
    m_text = std::move(text);
}

const TextLayout& TextRenderer::Layout() const {
    if (!std::exchange(m_isArranged, true)) {
        // With the default box of zero size there is no limit, so the text neither wraps nor
        // shrinks.
        const TextStyle style{.size = m_size, .bold = m_isBold, .align = m_align, .minSize = m_size * kMinSizeShare};
        m_layout.Arrange(m_text, style, Area::Around({}, m_box));
    }
    return m_layout;
}

void TextRenderer::Draw(DrawList& list) {
    list.DrawText(Layout(), Placement(), GetColor());
}

ENGINE_TYPE(TextRenderer);

}  // namespace engine
