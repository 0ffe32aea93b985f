#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "sound/SoundName.h"

namespace engine {
class Body;
}

/// Plays one of its sounds when the body on its object runs into something.
class PlaySoundOnImpact : public engine::Component {
public:
    SoundNames sounds;
    float minSpeed = 4.0f;      ///< Units per second, towards what it hits.
    float quietSeconds = 0.4f;  ///< After each sound.

    static void Describe(engine::Schema<PlaySoundOnImpact>& schema);

private:
    void OnWake() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::Body> m_body;
    engine::Vec2 m_velocity{0.0f};  ///< Before the step; by the time of the notice, the impact has taken it away.
    float m_quietUntil = 0.0f;
};
