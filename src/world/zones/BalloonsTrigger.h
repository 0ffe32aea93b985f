#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace SL {

/// Lets balloons rise one after the other once a vehicle has entered its trigger.
class BalloonsTrigger : public engine::Component {
public:
    float timeToMove = 0.0f;                               ///< Seconds between two balloons.
    float tweenSpeed = 0.0f;                               ///< Seconds that a flight takes.
    engine::Vec2 targetXSumMinMaxPos{0.0f};                ///< The range of its sideways drift.
    engine::Vec2 targetYMinMaxPos{0.0f};                   ///< The range of the height that it ends at, in the world.
    std::vector<engine::Ref<engine::Transform>> balloons;  ///< By default its children.

    static void Describe(engine::Schema<BalloonsTrigger>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine ReleaseCR();

    bool m_isTriggered = false;
};

}  // namespace SL
