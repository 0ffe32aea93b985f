#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine {

/// A skeleton in the world. The renderer's colour, material, values and substitutions apply to all its pictures.
class SkeletonAnimation : public Renderer, public SkeletonPlayer {
public:
    static void Describe(Schema<SkeletonAnimation>& schema);

    Area LocalBounds() const override { return Reach(); }
    void Draw(DrawList& list) override { DrawBones(list, Placement(), GetColor()); }
    int WakeOrder() const override { return -1; }

private:
    void OnWake() override { Begin(); }
    void OnUpdate() override;
};

}  // namespace engine
