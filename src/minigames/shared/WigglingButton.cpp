/*
 * Gives a button its idle wiggle, its swelling and shrinking, and the means to quiet the scene.
 * OnStart fills in missing references and stores the scale; OnUpdate starts a wiggle whenever the
 * random timer runs out. A derived class handles the touches: it sets m_isSelected and pairs Swell
 * with SetToOriginalScale. If it overrides OnStart, it must call this one.
 */
#include "minigames/shared/WigglingButton.h"

#include "effects/characters/Wigglers.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/scenes/ScenesManager.h"
#include "framework/tween/Tween.h"
#include "menus/buttons/SceneButtons.h"
#include "menus/road/TutorialPlaceSpawnedObject.h"
#include "truck/touch/BVTouchInfo.h"
#include "ui/screen/ScaleObjectInScreenSpace.h"

using namespace engine;

namespace SL {

void WigglingButton::Describe(Schema<WigglingButton>& schema) {
    schema.Field("scaleTime", &WigglingButton::scaleTime)
        .Field("sumScale", &WigglingButton::sumScale)
        .Field("endPingPongMovements", &WigglingButton::endPingPongMovements)
        .Field("randomTimerMoveRange", &WigglingButton::randomTimerMoveRange)
        .Field("rotationDestination", &WigglingButton::rotationDestination)
        .Field("rotationTime", &WigglingButton::rotationTime)
        .Field("numOfRotations", &WigglingButton::numOfRotations)
        .Field("dragAndDropTutorial", &WigglingButton::dragAndDropTutorial)
        .Field("goBackButton", &WigglingButton::goBackButton);
}

void WigglingButton::OnStart() {
    // The search runs only when the scene has set no goBackButton.
    if (const auto* back = goBackButton ? nullptr : FindFirst<LoadSceneOnClickCanvasSL>()) {
        goBackButton = back->button ? back->button.Get() : back->Get<Button>();
    }
    if (!dragAndDropTutorial) dragAndDropTutorial = FindFirst<TutorialPlaceSpawnedObject>();
    // Must be read before the first Swell, or the swollen size would count as the normal one.
    m_originalScale = GetTransform().LocalScale();
    m_timer.Restart(randomTimerMoveRange);
}

void WigglingButton::OnUpdate() {
    // The timer isn't ticked while a finger holds the button, so it resumes where it stood.
    if (m_isSelected || !m_timer.Tick(Time::Delta(), randomTimerMoveRange)) return;
    PW::Tween::Launch(Tweens::RotateZ(GetTransform(), rotationDestination, rotationTime).SetPingPong(numOfRotations));
}

bool WigglingButton::IsBehindOverlay() {
    const auto* scenes = PW::ScenesManager::Instance();
    return scenes && scenes->IsFading();
}

void WigglingButton::Swell(Ease ease) {
    // Adds the same amount to both axes of the current scale: 2 by 1 becomes 2.5 by 1.5 with the
    // default sumScale.
    const Vec2 swollen = Vec2(GetTransform().LocalScale()) + sumScale;
    PW::Tween::LaunchScale(GetTransform(), WithZ(swollen, 1.0f), scaleTime).SetEase(ease);
}

void WigglingButton::SetToOriginalScale(Ease ease) {
    // After a short tap the swelling may still be under way, and two tweens would pull at the same
    // scale.
    PW::Tween::CancelTween(GetTransform(), TweenKind::Scale);
    PW::Tween::LaunchScale(GetTransform(), m_originalScale, scaleTime, {this, &WigglingButton::EnableScaler})
        .SetEase(ease);
}

void WigglingButton::EnableScaler() {
    if (auto* scaler = Get<ScaleObjectInScreenSpace>()) scaler->SetEnabled(true);
}

bool WigglingButton::IsFingerOnIt() const {
    const Collider* found = Physics::OverlapPoint(Interfaces::BVTouchInfo::GetCurrentTouchPosition(this));
    // The check for null matters: without it, a button that has no collider would count as hit
    // wherever the finger is over nothing.
    return found && found == Get<Collider>();
}

void WigglingButton::SlideBackButton(float x, bool isUsable) {
    constexpr float kSlideTime = 1.5f;
    if (!goBackButton || !goBackButton->Get<UiRect>()) return;
    // Takes effect before the slide, so a button on its way out no longer reacts, and one on its
    // way in already does.
    goBackButton->SetInteractable(isUsable);
    PW::Tween::Launch(Tweens::AnchoredMoveX(goBackButton->Get<UiRect>(), x, kSlideTime).SetEase(Ease::InOutSine));
}

void WigglingButton::CalmScene() {
    if (dragAndDropTutorial) dragAndDropTutorial->animate = false;
    if (!endPingPongMovements) return;
    for (PingPongRotationInRandomTime* wiggler : FindAll<PingPongRotationInRandomTime>()) {
        // Cancelling ends the swing in progress, and clearing animate keeps the next one from
        // starting.
        wiggler->CancelTweens();
        wiggler->animate = false;
    }
}

}  // namespace SL
