/*
 * Runs a button that leaves the current road scene for the garage. On start it waits for the saved
 * choices, then either deactivates its object, if it is the wrong button for the present map, or
 * begins to listen for clicks. A click closes the level and mode in the analytics, resets the
 * saved choices and fades to the garage scene. HideButton and ShowButton slide it between a fixed
 * x position and the one it had at the start.
 */
#include "menus/road/GarageUIButton.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/constants/Scenes.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "framework/tween/Tween.h"
#include "menus/ending/EndGameAnimationController.h"
#include "sound/SoundManager.h"

using namespace engine;
using SL::Managers::DataStonelay;
using SL::Managers::GaManagerStonelay;

ENGINE_TYPE(SL::GarageUIButton);

namespace SL {
namespace {

// About four seconds at 60 frames per second, after which StartCR logs an error and leaves the
// button without its click handler.
constexpr int kFramesToWaitForData = 250;
constexpr float kHiddenX = -200.0f;
constexpr float kSlideSeconds = 1.0f;

}  // namespace

void GarageUIButton::Describe(Schema<GarageUIButton>& schema) {
    schema.Field("isCityButton", &GarageUIButton::isCityButton)
        .Field("sound", &GarageUIButton::sound)
        .Field("endingController", &GarageUIButton::endingController)
        .Action("HideButton", &GarageUIButton::HideButton)
        .Action("ShowButton", &GarageUIButton::ShowButton);
}

void GarageUIButton::OnStart() {
    m_button = Get<Button>();
    // Recorded before any slide, because ShowButton returns to this position.
    if (const auto* rect = Get<UiRect>()) m_startAnchoredXPos = rect->AnchoredPosition().x;
    Start(StartCR());
}

Routine GarageUIButton::StartCR() {
    for (int frame = 0; frame < kFramesToWaitForData && !DataStonelay::Instance(); ++frame) co_await NextFrame();
    const DataStonelay* choices = DataStonelay::Instance();
    if (!choices) {
        Log::Error("Could not initialized save params");
    } else if (isCityButton != choices->isMinigameMap) {
        // The two flags must agree: a city button stays only when isMinigameMap is set, and any
        // other button only when it is not.
        GetObject().SetActive(false);
    } else if (m_button) {
        m_button->onClick.Add(this, &GarageUIButton::ButtonClicked);
    }
}

void GarageUIButton::OnDestroy() {
    // Removes the button's other click listeners too, not just the one added in StartCR.
    if (m_button) m_button->onClick.Clear();
}

void GarageUIButton::ButtonClicked() {
    auto* scenes = PW::ScenesManager::Instance();
    // A click during a fade is ignored, so a scene change already under way is not started twice.
    if (!scenes || scenes->IsFading()) return;
    if (!sound.empty()) PW::SoundManager::PlaySound(sound);
    if (m_button) m_button->SetInteractable(false);
    if (!endingController) endingController = EndGameAnimationController::OfCurrentTrip();
    DataStonelay::RestartSaveParams();

    MobileAnalytics::currentAnalyticsScreen() = "secondMenu";
    GaManagerStonelay::SetCurrentScreen("menu", ScreenTypeStonelay::Menu);
    // Without an ending controller, or before the ending has begun, the trip is logged as a return
    // and not as finished.
    const bool isFinished = endingController && endingController->isInEnding;
    const LogEventCallback outcome = isFinished ? LogEventCallback::Finished : LogEventCallback::Return;
    GaManagerStonelay::EndRoadLevel(outcome, true);
    GaManagerStonelay::EndRoadMode(outcome, true);

    // StartCR reads this flag to choose between the buttons, so it is cleared before the next
    // scene loads.
    if (DataStonelay* choices = DataStonelay::Instance()) choices->isMinigameMap = false;
    scenes->FadeAndLoadSceneAddressed(Constants::Scenes::Garage);
}

void GarageUIButton::HideButton() {
    SlideTo(kHiddenX, false);
}

void GarageUIButton::ShowButton() {
    SlideTo(m_startAnchoredXPos, true);
}

void GarageUIButton::SlideTo(float anchoredX, bool isInteractable) {
    // Takes effect at once and not after the one-second slide: a button on its way out can no
    // longer be clicked, and one coming in already can.
    if (m_button) m_button->SetInteractable(isInteractable);
    PW::Tween::Launch(Tweens::AnchoredMoveX(Get<UiRect>(), anchoredX, kSlideSeconds).SetEase(Ease::InOutSine));
}

}  // namespace SL
