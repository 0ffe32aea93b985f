/*
 * Supplies widgets and clip rects with their object's UiRect, adding it when missing, and fits
 * pictures into a rect undistorted.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Core.h"

ENGINE_TYPE(engine::ClipRect);
ENGINE_TYPE(engine::DropShadow);

namespace engine {

void Widget::Describe(Schema<Widget>& schema) {
    schema.Inherit<Renderer>().Field("catchesTouches", &Widget::catchesTouches);
}

UiRect& Widget::GetRect() const {
    if (!m_rect) m_rect = &GetObject().GetOrAdd<UiRect>();
    return *m_rect;
}

Area Widget::AreaWithAspectOf(const Picture& picture) const {
    const Area area = LocalBounds();
    // The floor of 1 keeps an empty picture from dividing by zero.
    const Vec2 scale = area.Size() / glm::max(picture.PixelSize(), 1.0f);
    // The smaller scale fits both sides: 100 by 50 in 200 by 200 becomes 200 by 100.
    return Area::Around(area.Center(), picture.PixelSize() * std::min(scale.x, scale.y));
}

void ClipRect::OnWake() {
    m_rect = &GetObject().GetOrAdd<UiRect>();
}

void DropShadow::Describe(Schema<DropShadow>& schema) {
    schema.Field("color", &DropShadow::color).Field("offset", &DropShadow::offset);
}

}  // namespace engine
