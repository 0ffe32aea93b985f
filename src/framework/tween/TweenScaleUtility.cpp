/*
 * Scales a group of objects up by tween and restores them at once. ScaleUp records the scales that
 * ScaleDown later writes back, and the tween handles are kept so that ScaleDown can stop them. The
 * derived component starts ScaleUp after a delay, or from a flag that it polls every frame.
 */
#include "framework/tween/TweenScaleUtility.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(PW::TweenScaleUtility);
ENGINE_TYPE(PW::TweenScaleUtilityWithDelay);

namespace PW {

void TweenScaleUtility::Describe(Schema<TweenScaleUtility>& schema) {
    schema.Field("objects", &TweenScaleUtility::objects)
        .Field("targetScale", &TweenScaleUtility::targetScale)
        .Field("animationDuration", &TweenScaleUtility::animationDuration)
        .Action("ScaleToZero", &TweenScaleUtility::ScaleToZero)
        .Action("ScaleUp", &TweenScaleUtility::ScaleUp)
        .Action("ScaleDown", &TweenScaleUtility::ScaleDown);
}

void TweenScaleUtility::ScaleToZero() {
    ScaleAll(Vec3(0.0f), 0.0f);
}

void TweenScaleUtility::ScaleUp() {
    // The scales must be read before the tweens start to change them, and the old records go first
    // so that ScaleDown sees just the latest ones.
    m_startScaleList.clear();
    for (const SceneObject* object : objects) {
        if (object) m_startScaleList.push_back({&object->GetTransform(), object->GetTransform().LocalScale()});
    }
    ScaleAll(targetScale, animationDuration);
}

void TweenScaleUtility::ScaleDown() {
    // Tweens are killed before the scales are written, or a running one would overwrite the
    // restored scale. Both lists are emptied on the way, so a second call changes nothing.
    for (const TweenHandle& tween : std::exchange(m_tweenerList, {})) tween.Kill();
    for (const auto& [transform, scale] : std::exchange(m_startScaleList, {})) {
        if (transform) transform->SetLocalScale(scale);
    }
}

void TweenScaleUtility::ScaleAll(Vec3 scale, float seconds) {
    // Drops finished tweens so that the list does not grow with each call. Live ones stay, for
    // ScaleDown to kill.
    std::erase_if(m_tweenerList, std::not_fn(&TweenHandle::IsAlive));
    for (SceneObject* object : objects) m_tweenerList.push_back(Tweens::Scale(object, scale, seconds));
}

void TweenScaleUtilityWithDelay::Describe(Schema<TweenScaleUtilityWithDelay>& schema) {
    schema.Inherit<TweenScaleUtility>()
        .Field("reset", &TweenScaleUtilityWithDelay::reset)
        .Field("scaleUpDelay", &TweenScaleUtilityWithDelay::scaleUpDelay)
        .Action("ScaleUpWithDelay", &TweenScaleUtilityWithDelay::ScaleUpWithDelay);
}

void TweenScaleUtilityWithDelay::ScaleUpWithDelay() {
    if (!m_scaling.IsRunning()) m_scaling = Start(ScaleUpWithDelayAsync());
}

Routine TweenScaleUtilityWithDelay::ScaleUpWithDelayAsync() {
    co_await Seconds(scaleUpDelay);
    ScaleUp();
}

void TweenScaleUtilityWithDelay::OnUpdate() {
    // Reading the flag also clears it, so setting it once gives one pop.
    if (!std::exchange(reset, false)) return;
    ScaleToZero();
    ScaleUp();
}

}  // namespace PW
