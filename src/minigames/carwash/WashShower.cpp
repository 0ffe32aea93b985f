/*
 * Moves a shower head within reach of its anchor and switches its rain and water sound. MoveHead
 * limits the target to a circle around the anchor and hands it to MoveBody, which takes one step
 * per call, so following a finger needs a call each frame. The derived class supplies the anchor,
 * which OnWake may already read to measure the reach.
 */
#include "minigames/carwash/WashShower.h"

#include "engine/core/Core.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/carwash/Rain.h"
#include "sound/SoundManager.h"

using namespace engine;

namespace SL {
namespace {

constexpr float kRunningPitch = 1.1f;
constexpr float kSoundSmoothing = 0.5f;
/// Aiming a little out of the picture's plane brings a body gently to rest at its target.
constexpr float kTargetZ = -0.2f;

}  // namespace

void WashShower::Describe(Schema<WashShower>& schema) {
    schema.Field("showerMover", &WashShower::showerMover)
        .Field("headSprite", &WashShower::headSprite)
        .Field("rainMaker", &WashShower::rainMaker)
        .Field("autoMaxDistance", &WashShower::autoMaxDistance)
        .Field("maxDistance", &WashShower::maxDistance)
        .Field("showerMoveSpeed", &WashShower::showerMoveSpeed)
        .Field("autoCleanMaxParticles", &WashShower::autoCleanMaxParticles)
        .Field("tweenMultiply", &WashShower::tweenMultiply)
        .Field("tweenTime", &WashShower::tweenTime);
}

void WashShower::OnWake() {
    m_headRigidbody = showerMover->Get<Body>();
    m_headStartingScale = headSprite->GetTransform().LocalScale();
    // Measured before the head has been moved. The result replaces any maxDistance set by hand.
    if (autoMaxDistance) maxDistance = glm::distance(Anchor().Position(), showerMover->Position());
}

void WashShower::OnDestroy() {
    PW::SoundManager::StopLoopSound(m_showerClip);
}

void WashShower::SetRain(bool isRaining) {
    if (rainMaker) rainMaker->animate = isRaining;
}

void WashShower::StartWaterLoop(const std::string& sound) {
    m_showerClip = PW::SoundManager::PlayLoopSound(sound);
    // The loop plays on unheard until SetWaterHeard turns it up.
    SetWaterHeard(false);
}

void WashShower::SetWaterHeard(bool isHeard) {
    if (!m_showerClip) return;
    m_showerClip->SetTargetValues(isHeard ? 1.0f : 0.0f, isHeard ? kRunningPitch : 1.0f, kSoundSmoothing);
}

void WashShower::MoveHead(Vec2 finger) {
    const Vec2 anchor = Anchor().Position2D();
    // A finger out of reach still gives a direction: with maxDistance 3 and a finger 5 units below
    // the anchor, the target is 3 units below it.
    MoveBody(*m_headRigidbody, anchor + ClampLength(finger - anchor, maxDistance));
    // Measured from the anchor and not from the head, so the angle doesn't depend on how far the
    // head lags behind. Clamping keeps the direction, so the raw offset serves as well.
    showerMover->SetAngle(AngleOf(finger - anchor) + 90.0f);
}

void WashShower::MoveBody(Body& body, Vec2 target) const {
    // The length is normalized in three dimensions and the depth then dropped, which slows the
    // last stretch. For a body at depth 0, a target 2 units away gives nearly full speed, one 0.2
    // away about 71 percent, and one already reached gives none, so the body doesn't swing to and
    // fro around it.
    const Vec2 direction = Normalized(WithZ(target, kTargetZ) - body.GetTransform().Position());
    body.MovePosition(body.Position() + direction * showerMoveSpeed * Time::Delta());
}

}  // namespace SL
