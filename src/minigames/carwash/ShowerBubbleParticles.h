#pragma once

#include "engine/core/Component.h"
#include "sound/SoundName.h"

namespace engine {
struct Particle;
}

namespace SL {

/// Pops the particles of its emitter that drift into one of the emitter's triggers.
class ShowerBubbleParticles final : public engine::Component {
public:
    SoundName bubbleTouchSound = "Test";

    static void Describe(engine::Schema<ShowerBubbleParticles>& schema);

private:
    void OnWake() override;
    void OnUpdate() override;
    void Pop(engine::Particle& particle);

    bool m_allowSound = true;
    float m_timer = 0.0f;  ///< All the time that the sound has been held back.
};

}  // namespace SL
