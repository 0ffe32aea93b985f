/*
 * Each request builds a tween from the current time and ease settings and hands it to Replace,
 * which stops the stored tween and keeps the new one. Colour requests go through ShowRenderer
 * first, so a sprite hidden by an earlier fade can be seen again.
 */
#include "framework/tween/SpriteTweener.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(SpriteTweener);

void SpriteTweener::Describe(Schema<SpriteTweener>& schema) {
    schema.Field("tweenTime", &SpriteTweener::tweenTime)
        .Field("ease", &SpriteTweener::ease)
        .Field("delay", &SpriteTweener::delay)
        .Field("m_rend", &SpriteTweener::m_rend)
        .Action("SetTweenTime", &SpriteTweener::SetTweenTime)
        .Action("SetTweenEase", &SpriteTweener::SetTweenEase)
        .Action("SetTweenDelay", &SpriteTweener::SetTweenDelay)
        .Action("TweenAlpha", &SpriteTweener::TweenAlpha)
        .Action("TweenColor", &SpriteTweener::TweenColor)
        .Action("TweenScale", &SpriteTweener::TweenScale)
        .Action("TweenScaleAndComeback", &SpriteTweener::TweenScaleAndComeback)
        .Action("KillLastTween", &SpriteTweener::KillLastTween);
}

void SpriteTweener::TweenAlpha(float target) {
    Replace(Tweens::Fade(ShowRenderer(), target, tweenTime).SetDelay(delay));
    if (target <= 0.0f) m_tweener.OnComplete({this, [this] { m_rend->SetEnabled(false); }});
}

void SpriteTweener::TweenColor(Color color) {
    Replace(Tweens::Tint(ShowRenderer(), color, tweenTime).SetDelay(delay));
}

void SpriteTweener::TweenScale(float target) {
    Replace(Tweens::Scale(GetTransform(), target, tweenTime).SetDelay(delay));
}

void SpriteTweener::TweenScaleAndComeback(float target) {
    // The flag drops repeated requests, so a second bounce cannot start from a half-scaled sprite.
    if (std::exchange(m_isTweeningScaleYoyo, true)) return;
    Replace(Tweens::Scale(GetTransform(), target, tweenTime).SetPingPong(1));
    // Tied to the kill, not to completion, so another request that cuts the bounce short also
    // clears the flag. It is attached after Replace, when m_tweener already holds the new tween.
    m_tweener.OnKill({this, [this] { m_isTweeningScaleYoyo = false; }});
}

SpriteRenderer* SpriteTweener::ShowRenderer() {
    // Looked up on first use if the scene did not set it.
    if (!m_rend) m_rend = Get<SpriteRenderer>();
    if (m_rend) m_rend->SetEnabled(true);
    return m_rend;
}

void SpriteTweener::Replace(const TweenHandle& tween) {
    KillLastTween();
    m_tweener = tween.SetEase(ease);
}
