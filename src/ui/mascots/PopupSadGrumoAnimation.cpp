/*
 * Loops a tear that grows, falls and shrinks away, and shakes the whole object on a tap. OnWake
 * saves both positions before anything moves, because Play measures the fall from one and
 * TakeRestPose writes both back.
 */
#include "ui/mascots/PopupSadGrumoAnimation.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(PopupSadGrumoAnimation);

void PopupSadGrumoAnimation::Describe(Schema<PopupSadGrumoAnimation>& schema) {
    schema.Inherit<PopupBaseAnimation>()
        .Field("grumoButton", &PopupSadGrumoAnimation::grumoButton)
        .Field("waterDrop", &PopupSadGrumoAnimation::waterDrop)
        .Field("animationTime", &PopupSadGrumoAnimation::animationTime)
        .Field("targetLocalY", &PopupSadGrumoAnimation::targetLocalY)
        .Field("scaleTime", &PopupSadGrumoAnimation::scaleTime)
        .Field("shakeStrength", &PopupSadGrumoAnimation::shakeStrength);
}

void PopupSadGrumoAnimation::Play() {
    ResetAnimation();
    // With the defaults the tear grows for 0.33 s while it falls 50 units in 2 s. It starts to
    // shrink at 1.67 s and takes 0.28 s, so it is gone 0.05 s before the loop restarts.
    Keep(Tweens::Sequence(this))
        .Append(Tweens::Scale(waterDrop, 1.0f, scaleTime))
        .Join(Tweens::LocalMoveY(waterDrop, m_startPos.y + targetLocalY, animationTime))
        .Insert(animationTime - scaleTime, Tweens::Scale(waterDrop, 0.0f, scaleTime - 0.05f).SetEase(Ease::InOutSine))
        .SetLoops(kForever);
}

void PopupSadGrumoAnimation::OnWake() {
    m_ownPos = GetTransform().LocalPosition();
    if (waterDrop) m_startPos = waterDrop->LocalPosition();
    UiTools::Listen(grumoButton, {this, &PopupSadGrumoAnimation::Shiver});
    TakeRestPose();
}

void PopupSadGrumoAnimation::TakeRestPose() {
    // Before OnWake the saved positions are still zero, and a reset would move Grumo and the tear
    // there.
    if (!HasWoken()) return;
    GetTransform().SetLocalPosition(m_ownPos);
    if (waterDrop) waterDrop->SetLocalPosition(m_startPos);
    UiTools::SetScale(waterDrop, 0.0f);
}

void PopupSadGrumoAnimation::Shiver() {
    if (BeginReaction()) Keep(Tweens::ShakePosition(GetTransform(), shakeStrength, 0.5f)).OnComplete(EndOfReaction());
}
