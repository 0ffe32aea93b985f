#pragma once

#include "effects/characters/RandomTimer.h"
#include "engine/core/Component.h"

// For the blobs of mud that are bodies of their own.

namespace SL {

/// A trigger that now and then nudges one of the blobs in it. The more there are, the more often.
class AddForceToParticles : public engine::Component {
public:
    engine::Vec2 forceDirection{1.0f, 0.0f};
    float force = 0.01f;
    engine::Vec2 tickTimeRange{0.5f, 1.0f};

    static void Describe(engine::Schema<AddForceToParticles>& schema);

private:
    void OnStart() override { m_timer.Restart(tickTimeRange); }
    void OnTriggerStay(engine::Collider& other) override;

    RandomTimer m_timer;
};

/// Destroys a blob that has fallen out of the world.
class DeleteParticles : public engine::Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    float m_startPosY = 0.0f;
};

}  // namespace SL
