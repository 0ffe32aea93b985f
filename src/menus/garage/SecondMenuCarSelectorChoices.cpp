/*
 * Moves the signs, televisions and buttons of the menu in routines that await one another. A
 * chosen sign leads from MovePanelsDown into ShowTelevisions; from there GoBackCR retraces the
 * way, or LeaveForTripCR clears the televisions and hands over to LiftCar. Touches are shut off
 * through isInteractable while a choice is being changed. Tweens of the televisions and the two
 * top buttons are listed with Keep, so CancelTweens stops them; those of the signs and the city
 * button are launched without it.
 */
#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/data/DataStonelay.h"
#include "framework/tween/Tween.h"
#include "menus/garage/SecondMenuCarSelector.h"
#include "sound/SoundManager.h"

using namespace engine;
using SL::Managers::DataStonelay;

namespace SL {
namespace {

using Self = SecondMenuCarSelector;

constexpr char kGoBackSound[] = "SFX/UI/UI_Return_02.wav";
constexpr float kPressedScale = 0.75f;
constexpr float kPressSeconds = 0.2f;

// Seconds for a button to slide in or out.
constexpr float kSlowSlide = 2.0f;
constexpr float kSlide = 1.0f;
constexpr float kQuickSlide = 0.5f;
constexpr float kCityButtonTravel = 360.0f;

// Clearing the yard for the city.
constexpr float kClearPanelsWait = 0.2f;
// With two waits between three televisions, the last starts at 0.3 s and is gone at 1 s.
constexpr float kClearTelevisionsSeconds = 0.7f;
constexpr float kClearTelevisionsWait = 0.15f;

TweenHandle Slide(const Button& button, float anchoredX, float seconds) {
    return Tweens::AnchoredMoveX(button.Get<UiRect>(), anchoredX, seconds).SetEase(Ease::InOutSine);
}

}  // namespace

// The chosen sign sinks last. At a wait of 0.25 s it starts 1 s after the call: one wait for its
// celebration and three for the other signs. With null all four sink, no television comes and
// isInteractable stays false.
Routine Self::MovePanelsDown(PanelSelector* chosen, float waitSeconds) {
    isInteractable = false;
    if (chosen) {
        // Must come before SetTopButton, which lists its slide among the same tweens. HideAll
        // passes null after starting its own slides, and cancelling here in that case would stop
        // them.
        CancelTweens();
        SetTopButton(mainMenuButton, false, kSlowSlide);
        CelebrateChoice(*chosen);
        co_await Seconds(waitSeconds);
    }

    PlayMovingSound();
    for (const PanelSelector* sign : Panels()) {
        if (sign == chosen) continue;
        sign->Sink(panelsPositioningTime);
        co_await Seconds(waitSeconds);
    }
    if (!chosen) co_return;
    chosen->Sink(panelsPositioningTime);
    co_await ShowTelevisions();
}

void Self::CelebrateChoice(PanelSelector& chosen) {
    chosen.StopPulse();
    PW::Tween::LaunchScale(chosen.panel, kPressedScale, kPressSeconds).SetEase(Ease::InSine).SetPingPong(1);
    if (!particlesWhenPanelSelected || !chosen.panel) return;
    // One emitter serves all four signs, so it is moved to the chosen one before it plays.
    particlesWhenPanelSelected->GetTransform().SetPosition(chosen.panel->GetTransform().Position());
    particlesWhenPanelSelected->Play();
}

Routine Self::MovePanelsToStartPosition() {
    // Without a chosen sign, ChangeGrumoOnAir leaves the truck its own look.
    m_panelSelected = nullptr;
    for (const PanelSelector* sign : Panels()) sign->RestartPulse();
    PlayMovingSound();
    for (const PanelSelector* sign : Panels()) {
        sign->Rise(panelsComebackPositioningTime);
        co_await Seconds(panelsComebackWaitingTime);
    }
    // Comes one wait after the last sign has started, not when it has arrived.
    isInteractable = true;
}

Routine Self::ShowTelevisions() {
    SetTopButton(goBackButton, true, kSlowSlide);
    const DataStonelay* choices = DataStonelay::Instance();
    // All screens are set and breathing before the first television moves.
    for (TelevisionSelector* television : Televisions()) {
        television->SwitchOn(choices ? choices->carID : DataStonelay::kNone);
    }
    PlayMovingSound();
    for (const TelevisionSelector* television : Televisions()) {
        Keep(television->Move(/*insideScreen=*/true, televisionsPositioningTime));
        co_await Seconds(televisionsWaitingTime);
    }
    isInteractable = true;
}

// The chosen television leaves last, or the left one when none is chosen. The routine ends as that
// last move starts, so whatever a caller does next overlaps it.
Routine Self::HideTelevisions(float positioningTime, float waitingTime) {
    const TelevisionSelector* last = m_televisionSelected ? m_televisionSelected : &televisionLeft;
    PlayMovingSound();
    for (const TelevisionSelector* television : Televisions()) {
        if (television == last) continue;
        Keep(television->Move(/*insideScreen=*/false, positioningTime));
        co_await Seconds(waitingTime);
    }
    Keep(last->Move(/*insideScreen=*/false, positioningTime));
}

// At the header's times the last television starts to leave at 0.75 s and is gone at 1.75 s. The
// truck's rise ends at about 2.45 s, when FillGrumoWithColor cancels the kept tweens, so a
// televisionsPositioningTime above about 1.7 s would have that last move cut short.
Routine Self::LeaveForTripCR() {
    isInteractable = false;
    if (cityButton) cityButton->SetInteractable(false);
    SetTopButton(goBackButton, false, kSlowSlide);
    co_await Seconds(televisionsWaitingTime);
    co_await HideTelevisions(televisionsPositioningTime, televisionsWaitingTime);
    isInteractable = true;  // For the taps that skip what follows.
    HideCityButton();
    co_await LiftCar();
}

void Self::GoBackToPanelChoice() {
    if (m_isSettled) return;
    // Otherwise a routine still bringing the televisions in would move them against GoBackCR.
    m_choiceRoutine.Stop();
    m_choiceRoutine = Start(GoBackCR());
}

Routine Self::GoBackCR() {
    isInteractable = false;
    PW::SoundManager::PlaySound(kGoBackSound);
    SetTopButton(goBackButton, false, kSlide);
    // Both buttons use one place, so this one waits the second that the other takes to leave.
    SetTopButton(mainMenuButton, true, kSlide, /*delay=*/kSlide);
    ShowCityButton();
    co_await Seconds(televisionsComebackWaitingTime);
    co_await HideTelevisions(televisionsComebackPositioningTime, televisionsComebackWaitingTime);
    co_await MovePanelsToStartPosition();
}

// Cancelling and stopping come first, because they would also end the slides and routines started
// below. The signs and televisions then clear at the same time.
void Self::HideAll() {
    CancelTweens();
    StopRoutines();
    SetTopButton(goBackButton, false, kQuickSlide);
    SetTopButton(mainMenuButton, false, kQuickSlide);
    HideCityButton();
    Start(MovePanelsDown(nullptr, kClearPanelsWait));
    Start(HideTelevisions(kClearTelevisionsSeconds, kClearTelevisionsWait));
}

void Self::PlayMovingSound() const {
    PW::SoundManager::PlayRandomSound(onPanelsMovingSound);
}

// A place of 80 hides the button at -80. Interactability changes at once, even with a delay, so a
// button coming in can be pressed before it arrives.
void Self::SetTopButton(Button* button, bool interactable, float tweenTime, float delay) {
    if (!button) return;
    button->SetInteractable(interactable);
    const float anchoredX = interactable ? m_topButtonsXPosition : -m_topButtonsXPosition;
    Keep(PW::Tween::Launch(Slide(*button, anchoredX, tweenTime).SetDelay(delay)));
}

void Self::ShowCityButton() {
    if (!cityButton) return;
    cityButton->SetInteractable(false);
    // Unlike the top buttons, this one can be pressed only after its slide is over.
    PW::Tween::Launch(Slide(*cityButton, m_startingXCityButton, kSlide),
                      {cityButton.Get(), [button = cityButton] { button->SetInteractable(true); }});
}

void Self::HideCityButton() {
    if (!cityButton) return;
    cityButton->SetInteractable(false);
    PW::Tween::Launch(Slide(*cityButton, m_startingXCityButton + kCityButtonTravel, kSlide));
}

}  // namespace SL
