/*
 * Shows a skeleton as a widget. Updates advance its time, and painting scales the bones to canvas
 * units before applying the widget's placement.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/Core.h"

ENGINE_TYPE(engine::SkeletonGraphic);

namespace engine {

void SkeletonGraphic::Describe(Schema<SkeletonGraphic>& schema) {
    schema.Inherit<Widget>().Inherit<SkeletonPlayer>().Field("pixelsPerUnit", &SkeletonGraphic::pixelsPerUnit);
}

void SkeletonGraphic::Paint(DrawList& list, const Affine& placement, Color tint) {
    DrawBones(list, placement * Scaling(), tint);
}

void SkeletonGraphic::OnWake() {
    // This override replaces the widget's own waking, so it is called explicitly.
    Widget::OnWake();
    Begin();
}

void SkeletonGraphic::OnUpdate() {
    Advance(Time::Delta());
}

}  // namespace engine
