#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "sound/SoundString.h"
#include "truck/vehicle/ParkingApproach.h"

namespace SL {

class GeneratePNJ;
class WheelJointCarMovement;

/// The end of a trip. When the truck enters the trigger it parks itself, the companion jumps for joy, the truck winks,
/// and the second menu comes back.
class EndGameAnimationController : public engine::Component {
public:
    /// From the trigger until the scene unloads.
    bool isInEnding = false;

    engine::Ref<engine::Transform> carFinalPos;
    engine::Ref<engine::SceneObject> particlesParent;  ///< Hidden until the ending starts.
    float targetMoveDir = 0.2f;                        ///< The slowest drive of the approach.
    SoundString onEnteredEndingZone;                   ///< Plays again when the truck has stopped.
    float waitingTime = 2.0f;                          ///< Seconds from the stop to the wink.

    engine::Ref<GeneratePNJ> pnjGenerator;  ///< By default, the first among the children.
    engine::Ref<engine::SceneObject> pnjCar;
    engine::Ref<engine::Transform> pnjPos;
    engine::Ref<engine::Transform> carJumpPos;  ///< As high as the companion jumps.
    float carJumpTime = 0.5f;                   ///< Seconds on the way up.
    int carNumOfJumps = 2;                      ///< With the last, higher one.

    // The road's camera frames these.
    float screenZoom = 100.0f;
    engine::Ref<engine::Transform> screenPosTransform;
    float camAnimationTime = 1.0f;

    static void Describe(engine::Schema<EndGameAnimationController>& schema);
    /// Null in the city, and until the level is laid out.
    static EndGameAnimationController* OfCurrentTrip();

    bool IsPositioned() const { return m_isPositioned; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void TakeTheWheel();
    void GlideCamera();
    /// Negative before the final spot.
    float DistanceToSpot() const;
    void Approach();
    void Park();
    engine::Routine CelebrateCR();

    void AssignAndInitPNJ();
    void PlacePNJ();
    void StartJumping();
    void OneLastJump();
    engine::TweenHandle Jump(float extraHeight, int jumps, float delay) const;

    engine::Ref<WheelJointCarMovement> m_carScript;
    engine::Vec2 m_camFinalPos{0.0f};
    ParkingApproach m_approach;
    bool m_isPositioned = false;
};

}  // namespace SL
