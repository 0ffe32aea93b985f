/*
 * Rocks an exclamation mark without end and, on a tap, spins the wifi symbol while the mark hops
 * aside and back. Play resets to the rest pose first, because the rocking starts from there.
 */
#include "ui/mascots/PopupNoInternetAnimation.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(PopupNoInternetAnimation);

void PopupNoInternetAnimation::Describe(Schema<PopupNoInternetAnimation>& schema) {
    schema.Inherit<PopupBaseAnimation>()
        .Field("wifiSymbol", &PopupNoInternetAnimation::wifiSymbol)
        .Field("exclamationPoint", &PopupNoInternetAnimation::exclamationPoint)
        .Field("wifiButton", &PopupNoInternetAnimation::wifiButton)
        .Field("targetRotation", &PopupNoInternetAnimation::targetRotation);
}

void PopupNoInternetAnimation::Play() {
    ResetAnimation();
    Sway(Tweens::LocalRotateZ(exclamationPoint, targetRotation, 1.0f));
}

void PopupNoInternetAnimation::OnWake() {
    // Remembered so that a hop cut short does not leave the mark displaced after a reset.
    if (exclamationPoint) m_markPosition = exclamationPoint->LocalPosition();
    UiTools::Listen(wifiButton, {this, &PopupNoInternetAnimation::Spin});
}

void PopupNoInternetAnimation::TakeRestPose() {
    UiTools::SetAngle(wifiSymbol, 0.0f);
    // Rest is one end of the swing: a targetRotation of 20 makes the mark rock between -20 and 20.
    UiTools::SetAngle(exclamationPoint, -targetRotation);
    if (exclamationPoint && m_markPosition) exclamationPoint->SetLocalPosition(*m_markPosition);
}

void PopupNoInternetAnimation::Spin() {
    if (!BeginReaction()) return;
    Keep(Tweens::Sequence(this))
        .Append(Tweens::LocalRotateZ(wifiSymbol, 300.0f, 0.5f, Turn::Literal).SetEase(Ease::InQuad))
        .Append(Tweens::LocalRotateZ(wifiSymbol, 0.0f, 0.5f).SetEase(Ease::InOutSine))
        .OnComplete(EndOfReaction());
    // The mark sets off at 0.42 seconds, just before the symbol's first turn ends at 0.5.
    Twitch(Tweens::LocalMove(exclamationPoint, {-75.0f, 75.0f, 0.0f}, 0.55f))
        .SetRelative()
        .SetEase(Ease::OutQuad)
        .SetDelay(0.42f);
}
