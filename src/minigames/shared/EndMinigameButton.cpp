/*
 * Runs a turn-ending button from the first touch to the call that tells the minigame. A touch that
 * begins swells the button and clears isInteractable; a touch that ends on it slides the back
 * button out, calms the scene and calls OnFinishPressed. DisplayBackButton(true) then opens the
 * next turn, while FadeAway takes the button out of sight instead.
 */
#include "minigames/shared/EndMinigameButton.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/tween/Tween.h"
#include "sound/SoundManager.h"
#include "truck/touch/BVTouchInfo.h"

using namespace engine;

ENGINE_TYPE(SL::EndMinigameButton);

namespace SL {
namespace {

constexpr float kFadeAwayTime = 1.0f;

void SwitchCollider(const SceneMember* button, bool isEnabled) {
    if (auto* collider = button ? button->Get<CircleCollider>() : nullptr) collider->SetEnabled(isEnabled);
}

}  // namespace

void EndMinigameButton::Describe(Schema<EndMinigameButton>& schema) {
    schema.Inherit<WigglingButton>()
        .Field("pizza", &EndMinigameButton::pizza)
        .Field("destroyer", &EndMinigameButton::destroyer)
        .Field("painter", &EndMinigameButton::painter)
        .Field("additionalButton", &EndMinigameButton::additionalButton)
        .Field("particlesWhenClicked", &EndMinigameButton::particlesWhenClicked)
        .Field("onClickedSound", &EndMinigameButton::onClickedSound)
        .Field("playSoundAtTouchRelease", &EndMinigameButton::playSoundAtTouchRelease)
        .Action("DisplayBackButton", &EndMinigameButton::DisplayBackButton);
}

void EndMinigameButton::OnStart() {
    WigglingButton::OnStart();
    isInteractable = true;
    m_minigame = FindMinigame();
    // The base OnStart has to run before this, as it fills in goBackButton when the scene leaves
    // it out. The position is read before any slide, so it is the place to come back to.
    if (goBackButton) m_goBackButtonRectTransform = goBackButton->Get<UiRect>();
    if (m_goBackButtonRectTransform) m_goBackButtonInitialPos = m_goBackButtonRectTransform->AnchoredPosition();
}

FinishableMinigame* EndMinigameButton::FindMinigame() const {
    // The list is built in full before the loop, so the search through the parents runs even when
    // pizza is set.
    for (FinishableMinigame* named :
         {pizza.Get(), destroyer.Get(), painter.Get(), GetInParents<FinishableMinigame>()}) {
        if (named) return named;
    }
    return FindFirst<FinishableMinigame>();
}

void EndMinigameButton::OnTouchBegan() {
    if (IsBehindOverlay()) return;
    if (!playSoundAtTouchRelease) onClickedSound.Play();
    m_isSelected = true;
    // Swell adds to the current scale, so a second touch must not repeat it: 1 would grow to 1.5
    // and then to 2.
    if (std::exchange(isInteractable, false)) Swell();
}

void EndMinigameButton::OnTouchEnded() {
    if (IsBehindOverlay()) return;
    m_isSelected = false;
    // Letting go beside the button calls the press off and opens it for touches again.
    isInteractable = !IsFingerOnIt();
    if (!isInteractable) Press(Interfaces::BVTouchInfo::GetCurrentTouchPosition(this));
    SetToOriginalScale();
}

void EndMinigameButton::Press(Vec3 finger) {
    PlayReleaseSound();
    Managers::GaManagerStonelay::SetCurrentScreen("road", ScreenTypeStonelay::Game);
    DisplayBackButton(false);
    CalmScene();
    if (particlesWhenClicked) {
        particlesWhenClicked->GetTransform().SetPosition(finger);
        particlesWhenClicked->Play();
    }
    // Told last, so that a back button the minigame calls in again isn't sent out by the steps
    // above.
    if (m_minigame) m_minigame->OnFinishPressed(*this);
}

void EndMinigameButton::PlayReleaseSound() const {
    if (playSoundAtTouchRelease) {
        onClickedSound.Play();
    } else if (const auto* settings = PW::SoundManager::Settings()) {
        settings->PlayOpenPositivePopupSound();
    }
}

void EndMinigameButton::DisplayBackButton(bool display) {
    if (m_goBackButtonRectTransform) {
        // A rect 120 wide slides out to x = -120.
        SlideBackButton(display ? m_goBackButtonInitialPos.x : -m_goBackButtonRectTransform->Width(), display);
    }
    if (!display) return;
    SwitchCollider(this, true);
    if (m_minigame) m_minigame->OnNextTurn();
}

void EndMinigameButton::FadeAway(Callback<> onFaded) {
    // Only this button's fade carries onFaded, so the callback comes once.
    PW::Tween::LaunchAlpha(GetTransform(), 0.0f, kFadeAwayTime, std::move(onFaded));
    SwitchCollider(additionalButton, false);
    PW::Tween::LaunchAlpha(additionalButton, 0.0f, kFadeAwayTime);
}

}  // namespace SL
