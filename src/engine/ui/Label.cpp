/*
 * Shows a text of its own or a key's translation, and arranges it lazily, when it is painted or
 * asked whether it fits. Text() fetches the translation again after a change of language, and
 * Layout() arranges again after a change of text, area or style. An empty m_arrangedArea marks the
 * layout as stale, so code that changes m_text must reset it.
 */
#include "engine/ui/Label.h"

#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/render/DrawList.h"

ENGINE_TYPE(engine::Label);

namespace engine {
namespace {

constexpr Color kInk = Color::Hex(0x33304A);

}  // namespace

Label::Label() {
    catchesTouches = false;
    SetColor(kInk);
}

void Label::Describe(Schema<Label>& schema) {
    schema.Inherit<Widget>()
        .Field("text", &Label::m_text)
        .Field("key", &Label::m_key, &Localization::IsKey)
        .Field("size", &Label::size)
        .Field("shrinkTo", &Label::shrinkTo)
        .Field("bold", &Label::bold)
        .Field("wrap", &Label::wrap)
        .Field("align", &Label::align)
        .Field("verticalAlign", &Label::verticalAlign)
        .Field("lineSpacing", &Label::lineSpacing)
        .Action("SetText", &Label::SetText)
        .Action("SetKey", &Label::SetKey);
}

const std::string& Label::Text() const {
    if (!m_key.empty() && m_textLanguage != Localization::Selected()) {
        m_text = Localization::Get(m_key);
        m_textLanguage = Localization::Selected();
        m_arrangedArea.reset();
    }
    return m_text;
}

void Label::SetText(std::string text) {
    m_key.clear();
    if (text != m_text) m_arrangedArea.reset();
    m_text = std::move(text);
}

void Label::SetKey(std::string key) {
    // Has to come before the key is stored, since SetText clears it.
    SetText({});
    m_key = std::move(key);
    // An empty language equals no selected one, so the next Text() looks the key up.
    m_textLanguage.reset();
}

bool Label::Fits() const {
    constexpr float kTolerance = 0.5f;
    // An extent less than half a unit too large still fits: 100.4 in 100 does.
    return !GetRect().HasSize() || glm::all(glm::lessThan(Layout().Extent().Size(), GetRect().Size() + kTolerance));
}

void Label::Paint(DrawList& list, const Affine& placement, Color tint) {
    list.DrawText(Layout(), placement, tint);
}

TextStyle Label::CurrentStyle() const {
    // The lower limit is passed as a size, not a share: 48 * 0.5 = 24.
    return {size, bold, align, verticalAlign, wrap, size * shrinkTo, lineSpacing};
}

const TextLayout& Label::Layout() const {
    // Must run before the test below, as it may reset m_arrangedArea.
    const std::string& text = Text();
    if (m_arrangedArea != LocalBounds() || m_arrangedStyle != CurrentStyle()) {
        m_arrangedArea = LocalBounds();
        m_arrangedStyle = CurrentStyle();
        m_layout.Arrange(text, m_arrangedStyle, *m_arrangedArea);
    }
    return m_layout;
}

}  // namespace engine
