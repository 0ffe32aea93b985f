/*
 * Steps the stored carID on by one and loads the paint shop again, whose controller then places
 * the vehicle by that ID. The button stays shut until the run data has come and, on the minigame
 * map, a first pause has passed; elsewhere SetUpCR hides its picture and leaves it shut.
 */
#include "minigames/paintshop/PaintshopChangeVehicleButton.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/constants/Scenes.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "minigames/paintshop/RunData.h"
#include "sound/SoundManager.h"
#include "truck/touch/BVTouchInfo.h"

using namespace engine;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::PaintshopChangeVehicleButton);

namespace SL {
namespace {

constexpr float kFirstPause = 1.0f;
constexpr float kHiddenBackButtonX = -150.0f;
constexpr int kLastCarID = 3;

}  // namespace

void PaintshopChangeVehicleButton::Describe(Schema<PaintshopChangeVehicleButton>& schema) {
    schema.Inherit<WigglingButton>().Field("particlesWhenClicked", &PaintshopChangeVehicleButton::particlesWhenClicked);
}

void PaintshopChangeVehicleButton::OnStart() {
    WigglingButton::OnStart();
    Start(SetUpCR());
}

Routine PaintshopChangeVehicleButton::SetUpCR() {
    // Press dereferences DataStonelay, so a touch must not count before the wait has shown that it
    // exists.
    isInteractable = false;
    const bool hasData = co_await WaitForRunData();
    if (!hasData) co_return;
    if (DataStonelay::Instance()->isMinigameMap) {
        After(kFirstPause, &PaintshopChangeVehicleButton::EnableIsInteractable);
    } else if (auto* picture = Get<SpriteRenderer>()) {
        picture->SetEnabled(false);
    }
}

void PaintshopChangeVehicleButton::OnTouchBegan() {
    if (IsBehindOverlay()) return;
    m_isSelected = true;
    if (isInteractable) Swell(Ease::InCirc);
}

void PaintshopChangeVehicleButton::OnTouchEnded() {
    if (IsBehindOverlay()) return;
    m_isSelected = false;
    if (!isInteractable) return;
    // The button shrinks back even when the finger has slid off; only a release on the button
    // itself counts as a press.
    SetToOriginalScale(Ease::OutSine);
    if (IsFingerOnIt()) Press();
}

void PaintshopChangeVehicleButton::Press() {
    // Shut first, so that a second tap during the fade cannot step carID twice.
    isInteractable = false;
    if (auto* sounds = PW::SoundManager::Settings()) sounds->PlayOpenPositivePopupSound();
    SlideBackButton(kHiddenBackButtonX, false);
    CalmScene();
    Instantiate(particlesWhenClicked, {.position = Interfaces::BVTouchInfo::GetCurrentTouchPosition(this)});

    int& carID = DataStonelay::Instance()->carID;
    // From 2 it goes to 3, and from 3 to kNone. The reference writes straight into the shared
    // data, before the load begins.
    carID = carID < kLastCarID ? carID + 1 : DataStonelay::kNone;
    if (auto* scenes = PW::ScenesManager::Instance()) {
        scenes->FadeAndLoadScene(Constants::Scenes::Paintshop, true, false, false, false);
    }
}

}  // namespace SL
