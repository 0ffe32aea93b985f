/*
 * Sways a head and a hand from their rest angles, and rocks the whole rabbit on a tap. OnWake
 * saves the hand's angle from the scene, which TakeRestPose needs to put the hand back.
 */
#include "ui/mascots/PopupRabbitAnimation.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(PopupRabbitAnimation);

void PopupRabbitAnimation::Describe(Schema<PopupRabbitAnimation>& schema) {
    schema.Inherit<PopupBaseAnimation>()
        .Field("rabbitParent", &PopupRabbitAnimation::rabbitParent)
        .Field("head", &PopupRabbitAnimation::head)
        .Field("hand", &PopupRabbitAnimation::hand)
        .Field("button", &PopupRabbitAnimation::button)
        .Field("headTargetRotation", &PopupRabbitAnimation::headTargetRotation)
        .Field("handTargetRotation", &PopupRabbitAnimation::handTargetRotation)
        .Field("animationTime", &PopupRabbitAnimation::animationTime);
}

void PopupRabbitAnimation::Play() {
    ResetAnimation();
    Sway(Tweens::LocalRotateZ(head, headTargetRotation, animationTime));
    // The hand takes two thirds of the head's time, 0.66 s against 1 s by default, so the two do
    // not move in step.
    Sway(Tweens::LocalRotateZ(hand, handTargetRotation, animationTime * 0.66f));
}

void PopupRabbitAnimation::OnWake() {
    if (hand) m_handStartRotation = hand->LocalAngle();
    UiTools::Listen(button, {this, &PopupRabbitAnimation::Rock});
}

void PopupRabbitAnimation::TakeRestPose() {
    UiTools::SetAngle(rabbitParent, 0.0f);
    UiTools::SetAngle(head, -headTargetRotation);
    UiTools::SetAngle(hand, m_handStartRotation);
}

void PopupRabbitAnimation::Rock() {
    if (!BeginReaction()) return;
    const auto lean = [this](float angle, float seconds) {
        return Tweens::LocalRotateZ(rabbitParent, angle, seconds).SetEase(Ease::InOutSine);
    };
    // The middle lean covers twice the angle of the outer ones, 60 against 30, in twice the time,
    // so the pace stays even over the 1.32 s.
    Keep(Tweens::Sequence(this))
        .Append(lean(30.0f, 0.33f))
        .Append(lean(-30.0f, 0.66f))
        .Append(lean(0.0f, 0.33f))
        .OnComplete(EndOfReaction());
}
