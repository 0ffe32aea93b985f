#pragma once

#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A skeleton in the UI, with its origin on the rect's pivot. The rect's size matters only to touches.
class SkeletonGraphic : public Widget, public SkeletonPlayer {
public:
    /// Canvas units for each of the skeleton's world units.
    float pixelsPerUnit = Picture::kPixelsPerUnit;

    static void Describe(Schema<SkeletonGraphic>& schema);

    Area LocalBounds() const override { return Scaling().Enclose(Reach()); }
    void Paint(DrawList& list, const Affine& placement, Color tint) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    Affine Scaling() const { return Affine::Scaling(Vec2(pixelsPerUnit)); }
};

}  // namespace engine
