#include "effects/characters/Wigglers.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(SL::PingPongRotationInRandomTime);
ENGINE_TYPE(RotateChildrenEveryEachTime);

namespace SL {

void PingPongRotationInRandomTime::Describe(Schema<PingPongRotationInRandomTime>& schema) {
    schema.Field("animate", &PingPongRotationInRandomTime::animate)
        .Field("animationType", &PingPongRotationInRandomTime::animationType)
        .Field("objectsToChoose", &PingPongRotationInRandomTime::objectsToChoose)
        .Field("randomTimerMoveRange", &PingPongRotationInRandomTime::randomTimerMoveRange)
        .Field("rotationDestination", &PingPongRotationInRandomTime::rotationDestination)
        .Field("rotationTime", &PingPongRotationInRandomTime::rotationTime)
        .Field("numOfRotations", &PingPongRotationInRandomTime::numOfRotations)
        .Field("tweenId", &PingPongRotationInRandomTime::tweenId)
        .Action("CancelTweens", &PingPongRotationInRandomTime::CancelTweens);
}

void PingPongRotationInRandomTime::OnStart() {
    if (objectsToChoose.empty()) objectsToChoose.emplace_back(&GetObject());
    m_timer.Restart(randomTimerMoveRange);
}

void PingPongRotationInRandomTime::OnUpdate() {
    if (!animate || !m_timer.Tick(Time::Delta(), randomTimerMoveRange)) return;
    const SceneObject* chosen = Random::Pick(objectsToChoose);
    if (!chosen || Tweens::IsTweening(chosen)) return;
    const auto* handheld = chosen->Get<IHandheld>();
    if (!handheld || !handheld->IsBeingUsed()) Wiggle(chosen->GetTransform());
}

void PingPongRotationInRandomTime::Wiggle(Transform& target) {
    const bool scales = animationType == AnimationType::scale;
    m_currentTweener = &target;
    m_startValues = scales ? target.LocalScale() : target.LocalEuler();
    const TweenHandle swing = scales ? Tweens::Scale(target, m_startValues * rotationDestination, rotationTime)
                                     : Tweens::RotateBy(target, rotationDestination, rotationTime);
    swing.SetLoops(numOfRotations, Loop::Yoyo).SetId(tweenId);
}

void PingPongRotationInRandomTime::CancelTweens() {
    Tweens::KillId(tweenId);
    Transform* last = std::exchange(m_currentTweener, nullptr);
    if (!last) return;
    animationType == AnimationType::scale ? last->SetLocalScale(m_startValues) : last->SetLocalEuler(m_startValues);
}

}  // namespace SL

void RotateChildrenEveryEachTime::Describe(Schema<RotateChildrenEveryEachTime>& schema) {
    schema.Field("animate", &RotateChildrenEveryEachTime::animate)
        .Field("children", &RotateChildrenEveryEachTime::children)
        .Field("randomTimerMoveRange", &RotateChildrenEveryEachTime::randomTimerMoveRange)
        .Field("targetRotation", &RotateChildrenEveryEachTime::targetRotation)
        .Field("rotationTime", &RotateChildrenEveryEachTime::rotationTime)
        .Field("loops", &RotateChildrenEveryEachTime::loops)
        .Field("ease", &RotateChildrenEveryEachTime::ease);
}

void RotateChildrenEveryEachTime::OnStart() {
    if (children.empty()) children.assign(GetTransform().Children().begin(), GetTransform().Children().end());
    m_timer.Restart(randomTimerMoveRange);
}

void RotateChildrenEveryEachTime::OnUpdate() {
    if (!animate || !m_timer.Tick(Time::Delta(), randomTimerMoveRange)) return;
    Tweens::RotateBy(Random::Pick(children), targetRotation, rotationTime).SetEase(ease).SetLoops(loops, Loop::Yoyo);
}
