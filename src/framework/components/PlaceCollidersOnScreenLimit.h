#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {
class BoxCollider;
class BoxCollider3D;
}  // namespace engine

/// Puts four walls just outside the screen, in the first frame that has a main camera and again whenever the screen
/// takes another shape. The right and top walls give their length to the opposite ones.
class PlaceCollidersOnScreenLimit : public engine::Component {
public:
    bool useCollider2D = false;
    engine::Ref<engine::BoxCollider3D> top, bottom, right, left;
    engine::Ref<engine::BoxCollider> twoDtop, twoDbottom, twoDright, twoDleft;
    float thickness = 3.0f;
    /// Each time the walls have been placed, with the view that they now bound, before anything has moved against them.
    engine::Signal<const engine::Area&> onPlaced;

    static void Describe(engine::Schema<PlaceCollidersOnScreenLimit>& schema);
    /// False without a main camera.
    bool PlaceColliders();

private:
    void OnWake() override;
    void OnUpdate() override { SetEnabled(!PlaceColliders()); }
};
