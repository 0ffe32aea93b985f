#pragma once

#include "engine/math/Bounds.h"
#include "sound/SoundName.h"
#include "world/companion/CompanionZone.h"

namespace SL {

/// Sends the companion away, when the truck enters its box or its site says so, and parks it once it is out of sight.
/// Without a `generator` it takes the one beside it.
class PNJMoveTrigger final : public CompanionZone {
public:
    bool useTrigger = true;
    float triggerSpeed = 3.0f;
    int triggerDirection = 1;  ///< Negative is to the left.
    bool playSoundOnMovingCar = true;
    float startMovingSoundDelay = 0.5f;
    SoundName startMovingSound{kFinishedSound};

    bool isTriggered = false;

    static void Describe(engine::Schema<PNJMoveTrigger>& schema);

    void TriggerMove();

private:
    void OnWake() override;
    void SetPNJ() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnPhysicsStep() override;

    bool HasTrailer() const;
    bool IsOutOfSight(const engine::Transform& vehicle) const;

    engine::Ref<engine::Transform> m_remorque;
    engine::Bounds m_bounds;
    float m_timerToDestroy = 0.0f;
};

}  // namespace SL
