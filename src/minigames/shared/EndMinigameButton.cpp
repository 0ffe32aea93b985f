#include "minigames/shared/EndMinigameButton.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "effects/characters/Wigglers.h"
#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/scenes/ScenesManager.h"
#include "framework/tween/Tween.h"
#include "menus/buttons/SceneButtons.h"
#include "menus/road/TutorialPlaceSpawnedObject.h"
#include "sound/SoundManager.h"
#include "truck/touch/BVTouchInfo.h"
#include "ui/screen/ScaleObjectInScreenSpace.h"

using namespace engine;

ENGINE_TYPE(SL::EndMinigameButton);

namespace SL {
namespace {

constexpr float kBackButtonSlideTime = 1.5f;
constexpr float kFadeAwayTime = 1.0f;

bool IsSwitchingScenes() {
    const auto* scenes = PW::ScenesManager::Instance();
    return scenes && scenes->IsFading();
}

void StopAllWiggles() {
    for (auto* wiggler : FindAll<PingPongRotationInRandomTime>()) {
        wiggler->CancelTweens();
        wiggler->animate = false;
    }
}

void SwitchCollider(const SceneMember* button, bool isEnabled) {
    if (auto* collider = button ? button->Get<CircleCollider>() : nullptr) collider->SetEnabled(isEnabled);
}

}  // namespace

void EndMinigameButton::Describe(Schema<EndMinigameButton>& schema) {
    schema.Field("pizza", &EndMinigameButton::pizza)
        .Field("destroyer", &EndMinigameButton::destroyer)
        .Field("painter", &EndMinigameButton::painter)
        .Field("additionalButton", &EndMinigameButton::additionalButton)
        .Field("dragAndDropTutorial", &EndMinigameButton::dragAndDropTutorial)
        .Field("goBackButton", &EndMinigameButton::goBackButton)
        .Field("scaleTime", &EndMinigameButton::scaleTime)
        .Field("sumScale", &EndMinigameButton::sumScale)
        .Field("particlesWhenClicked", &EndMinigameButton::particlesWhenClicked)
        .Field("endPingPongMovements", &EndMinigameButton::endPingPongMovements)
        .Field("onClickedSound", &EndMinigameButton::onClickedSound)
        .Field("playSoundAtTouchRelease", &EndMinigameButton::playSoundAtTouchRelease)
        .Field("randomTimerMoveRange", &EndMinigameButton::randomTimerMoveRange)
        .Field("rotationDestination", &EndMinigameButton::rotationDestination)
        .Field("rotationTime", &EndMinigameButton::rotationTime)
        .Field("numOfRotations", &EndMinigameButton::numOfRotations)
        .Action("DisplayBackButton", &EndMinigameButton::DisplayBackButton);
}

void EndMinigameButton::OnStart() {
    isInteractable = true;
    m_minigame = FindMinigame();
    FindBackButton();
    if (!dragAndDropTutorial) dragAndDropTutorial = FindFirst<TutorialPlaceSpawnedObject>();
    m_originalScale = GetTransform().LocalScale();
    m_timer.Restart(randomTimerMoveRange);
}

FinishableMinigame* EndMinigameButton::FindMinigame() const {
    for (FinishableMinigame* named :
         {pizza.Get(), destroyer.Get(), painter.Get(), GetInParents<FinishableMinigame>()}) {
        if (named) return named;
    }
    return FindFirst<FinishableMinigame>();
}

void EndMinigameButton::FindBackButton() {
    if (const auto* back = goBackButton ? nullptr : FindFirst<LoadSceneOnClickCanvasSL>())
        goBackButton = back->Get<Button>();
    if (goBackButton) m_goBackButtonRectTransform = goBackButton->Get<UiRect>();
    if (m_goBackButtonRectTransform) m_goBackButtonInitialPos = m_goBackButtonRectTransform->AnchoredPosition();
}

void EndMinigameButton::OnUpdate() {
    if (m_isSelected || !m_timer.Tick(Time::Delta(), randomTimerMoveRange)) return;
    PW::Tween::Launch(Tweens::RotateZ(GetTransform(), rotationDestination, rotationTime).SetPingPong(numOfRotations));
}

void EndMinigameButton::OnTouchBegan() {
    if (IsSwitchingScenes()) return;
    if (!playSoundAtTouchRelease) onClickedSound.Play();
    m_isSelected = true;
    if (!std::exchange(isInteractable, false)) return;
    PW::Tween::LaunchScale(GetTransform(), WithZ(GetTransform().LocalScale() + sumScale, 1.0f), scaleTime);
}

void EndMinigameButton::OnTouchEnded() {
    if (IsSwitchingScenes()) return;
    m_isSelected = false;
    const Vec3 finger = Interfaces::BVTouchInfo::GetCurrentTouchPosition(this);
    const Collider* underFinger = Physics::OverlapPoint(finger);
    const bool isPress = underFinger && underFinger == Get<Collider>();
    isInteractable = !isPress;
    if (isPress) Press(finger);
    PW::Tween::CancelTween(GetTransform(), TweenKind::Scale);
    SetToOriginalScale();
}

void EndMinigameButton::Press(Vec3 finger) {
    PlayReleaseSound();
    Managers::GaManagerStonelay::SetCurrentScreen("road", ScreenTypeStonelay::Game);
    DisplayBackButton(false);
    if (dragAndDropTutorial) dragAndDropTutorial->animate = false;
    if (particlesWhenClicked) {
        particlesWhenClicked->GetTransform().SetPosition(finger);
        particlesWhenClicked->Play();
    }
    if (endPingPongMovements) StopAllWiggles();
    if (m_minigame) m_minigame->OnFinishPressed(*this);
}

void EndMinigameButton::PlayReleaseSound() const {
    if (playSoundAtTouchRelease) {
        onClickedSound.Play();
    } else if (const auto* settings = PW::SoundManager::Settings()) {
        settings->PlayOpenPositivePopupSound();
    }
}

void EndMinigameButton::SetToOriginalScale() {
    const auto refit = [this] {
        if (auto* scaler = Get<ScaleObjectInScreenSpace>()) scaler->SetEnabled(true);
    };
    PW::Tween::LaunchScale(GetTransform(), m_originalScale, scaleTime, {this, refit});
}

void EndMinigameButton::DisplayBackButton(bool display) {
    if (goBackButton && m_goBackButtonRectTransform) {
        goBackButton->SetInteractable(display);
        const float x = display ? m_goBackButtonInitialPos.x : -m_goBackButtonRectTransform->Width();
        PW::Tween::Launch(
            Tweens::AnchoredMoveX(m_goBackButtonRectTransform, x, kBackButtonSlideTime).SetEase(Ease::InOutSine));
    }
    if (!display) return;
    SwitchCollider(this, true);
    if (m_minigame) m_minigame->OnNextTurn();
}

void EndMinigameButton::FadeAway(Callback<> onFaded) {
    PW::Tween::LaunchAlpha(GetTransform(), 0.0f, kFadeAwayTime, std::move(onFaded));
    SwitchCollider(additionalButton, false);
    PW::Tween::LaunchAlpha(additionalButton, 0.0f, kFadeAwayTime);
}

}  // namespace SL
