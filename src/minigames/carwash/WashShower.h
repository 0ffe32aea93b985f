#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "sound/SMSound.h"

namespace engine {
class Body;
class SpriteRenderer;
}  // namespace engine

namespace SL {

class RainMaker;

/// What the showers of both car washes share: a head on a chain, which goes after the finger and rains towards it.
class WashShower : public engine::Component {
public:
    engine::Ref<engine::Transform> showerMover;  ///< The head, with a body.
    engine::Ref<engine::SpriteRenderer> headSprite;
    engine::Ref<RainMaker> rainMaker;
    /// Takes `maxDistance` from how far the head hangs at first.
    bool autoMaxDistance = true;
    float maxDistance = 0.0f;
    float showerMoveSpeed = 1.0f;  ///< Units per second.
    /// No more bubbles than this go by themselves when the finger lifts.
    int autoCleanMaxParticles = 5;
    // The head's pulse.
    float tweenMultiply = 1.1f;
    float tweenTime = 1.0f;
    bool canUseTool = true;

    static void Describe(engine::Schema<WashShower>& schema);

    engine::Body* HeadRigidbody() const { return m_headRigidbody; }

protected:
    void OnWake() override;
    void OnDestroy() override;

    /// Where the chain hangs from.
    virtual const engine::Transform& Anchor() const = 0;

    void SetRain(bool isRaining);
    void StartWaterLoop(const std::string& sound);
    void SetWaterHeard(bool isHeard);
    void MoveHead(engine::Vec2 finger);
    void MoveBody(engine::Body& body, engine::Vec2 target) const;

    engine::Vec3 m_headStartingScale{1.0f};
    bool m_isFirstTouch = true;

private:
    engine::Ref<engine::Body> m_headRigidbody;
    SMLoopSoundPtr m_showerClip;
};

}  // namespace SL
