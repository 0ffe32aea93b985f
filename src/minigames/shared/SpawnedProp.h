#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "truck/touch/IInteractable.h"

namespace engine {
class SpriteRenderer;
}

namespace SL {

class InteractableObjectSpawner;

/// What a tray hands out. Let go over its tray it finds its own way to the target; let go anywhere else but on the
/// target it spins and falls out of the view.
class SpawnedProp : public engine::Component, public Interfaces::IInteractable {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  ///< By default, the first on or below its object.
    engine::Curve fallingCurve = engine::Curve::EaseInOut(0.0f, 1.0f);
    float fallingMaxSpeed = 2.0f;        ///< Units per second at the top of the curve.
    float curveAccelerationTime = 0.2f;  ///< How much of the curve passes in a second.
    float animationTime = 0.0f;          ///< How much has passed.

    engine::Ref<InteractableObjectSpawner> spawner;
    bool objectPlaced = false;   ///< The finger has let go.
    bool autoPlacement = false;  ///< It goes to the target by itself.

    static void Describe(engine::Schema<SpawnedProp>& schema);

    virtual void OnHandedOut(InteractableObjectSpawner& tray);
    virtual bool IsOnTarget() const = 0;

protected:
    static constexpr float kAutoPlacementTime = 1.5f;

    void OnWake() override;
    void FollowFinger();
    /// Begins the fall, in front of what is on that sorting layer.
    void Tumble(std::string_view sortingLayer);

private:
    void OnUpdate() override;
};

}  // namespace SL
