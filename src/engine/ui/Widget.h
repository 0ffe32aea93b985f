#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Something drawn in a rect, one to an object. It has a renderer's colour and material, but the canvas above it
/// decides when it is drawn.
class Widget : public Renderer {
public:
    bool catchesTouches = true;

    static void Describe(Schema<Widget>& schema);

    /// The object's rect, which is added when missing.
    UiRect& GetRect() const;

    /// Multiplies the colour; a control shows with it that it is pressed or locked.
    void SetStateTint(Color tint) { m_stateTint = tint; }
    Color ShownColor() const { return GetColor() * m_stateTint; }

    /// `tint` holds the colour and the alpha of the groups above.
    virtual void Paint(DrawList& list, const Affine& placement, Color tint) = 0;

    Area LocalBounds() const override { return GetRect().LocalArea(); }
    void Draw(DrawList& list) final { Paint(list, Placement(), ShownColor()); }
    int WakeOrder() const override { return -20; }

protected:
    void OnWake() override { GetRect(); }
    void OnEnable() override {}
    void OnDisable() override {}

    /// The rect's area, narrowed to the picture's proportions.
    Area AreaWithAspectOf(const Picture& picture) const;

private:
    mutable Ref<UiRect> m_rect;
    Color m_stateTint;
};

/// Hides what the children draw outside this object's rect, and keeps touches from them there.
class ClipRect : public Component {
public:
    Area LocalArea() const { return m_rect ? m_rect->LocalArea() : Area(); }

private:
    void OnWake() override;

    Ref<UiRect> m_rect;
};

/// Draws the widget of its object a second time, behind it.
class DropShadow : public Component {
public:
    Color color = kBlack.WithAlpha(0.2f);
    Vec2 offset{0.0f, -4.0f};

    static void Describe(Schema<DropShadow>& schema);
};

}  // namespace engine
