#pragma once

#include <optional>

#include "engine/locale/Language.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Text in a rect, which wraps and shrinks to fit. It shows either a text of its own or, given a key, that key's
/// text in whatever language is selected.
class Label : public Widget {
public:
    float size = 48.0f;
    /// The smallest share of `size` that it shrinks to; 1 never shrinks.
    float shrinkTo = 0.5f;
    bool bold = false;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    float lineSpacing = 1.0f;

    Label();
    static void Describe(Schema<Label>& schema);

    const std::string& Text() const;
    /// Drops the key.
    void SetText(std::string text);
    const std::string& Key() const { return m_key; }
    void SetKey(std::string key);

    /// False when the text sticks out of its rect even after shrinking.
    bool Fits() const;

    void Paint(DrawList& list, const Affine& placement, Color tint) override;

private:
    TextStyle CurrentStyle() const;
    const TextLayout& Layout() const;

    std::string m_key;
    mutable std::string m_text;
    mutable std::optional<Language> m_textLanguage;

    mutable TextLayout m_layout;
    mutable TextStyle m_arrangedStyle;
    mutable std::optional<Area> m_arrangedArea;
};

}  // namespace engine
