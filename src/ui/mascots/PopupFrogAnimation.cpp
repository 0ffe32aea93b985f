/*
 * Keeps a frog waving without end, while two random timers set off short gulps and blinks. OnStart
 * starts the wave and both timers, and OnUpdate ticks them.
 */
#include "ui/mascots/PopupFrogAnimation.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(PopupFrogAnimation);

void PopupFrogAnimation::Describe(Schema<PopupFrogAnimation>& schema) {
    schema.Inherit<PopupBaseAnimation>()
        .Field("eyesPivot", &PopupFrogAnimation::eyesPivot)
        .Field("mouth", &PopupFrogAnimation::mouth)
        .Field("arm", &PopupFrogAnimation::arm)
        .Field("mouthRandomTime", &PopupFrogAnimation::m_mouthRandomTime)
        .Field("eyesRandomTime", &PopupFrogAnimation::m_eyesRandomTime);
}

void PopupFrogAnimation::Play() {
    Sway(Tweens::LocalRotateZ(arm, -22.0f, 0.75f));
}

void PopupFrogAnimation::OnStart() {
    m_gulping.Restart(m_mouthRandomTime);
    m_blinking.Restart(m_eyesRandomTime);
    Play();
}

void PopupFrogAnimation::OnUpdate() {
    // The mouth closes and opens in 0.2 to 0.5 seconds each way, so a gulp lasts a second at most.
    if (m_gulping.Tick(Time::Delta(), m_mouthRandomTime))
        Twitch(Tweens::ScaleY(mouth, 0.0f, Random::Range(0.2f, 0.5f)));
    if (!m_blinking.Tick(Time::Delta(), m_eyesRandomTime)) return;
    // Replaces the ease that Twitch has set.
    for (Transform* eye : eyesPivot) Twitch(Tweens::ScaleY(eye, 0.0f, 0.1f)).SetEase(Ease::InCirc);
}
