#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

/// Text in the world, set in a box around the object's position.
class TextRenderer : public Renderer {
public:
    static void Describe(Schema<TextRenderer>& schema);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);

    Area LocalBounds() const override { return Layout().Extent(); }
    void Draw(DrawList& list) override;

private:
    const TextLayout& Layout() const;

    std::string m_text;
    float m_size = 1.0f;
    bool m_isBold = true;
    TextAlign m_align = TextAlign::Center;
    Vec2 m_box{0.0f};
    mutable TextLayout m_layout;
    mutable bool m_isArranged = false;
};

}  // namespace engine
