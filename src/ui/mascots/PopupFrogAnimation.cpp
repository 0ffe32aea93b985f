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
    m_gulping = {Random::Range(m_mouthRandomTime.x, m_mouthRandomTime.y), m_mouthRandomTime};
    m_blinking = {Random::Range(m_eyesRandomTime.x, m_eyesRandomTime.y), m_eyesRandomTime};
    Play();
}

void PopupFrogAnimation::OnUpdate() {
    if (m_gulping.IsDue()) Twitch(Tweens::ScaleY(mouth, 0.0f, Random::Range(0.2f, 0.5f)));
    if (!m_blinking.IsDue()) return;
    for (Transform* eye : eyesPivot) Twitch(Tweens::ScaleY(eye, 0.0f, 0.1f)).SetEase(Ease::InCirc);
}
