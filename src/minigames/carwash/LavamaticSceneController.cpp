/*
 * Steps a vehicle through its wash as a state machine: OnUpdate runs the method of the current
 * state, which moves on to the next state when its goal is met. Roller and shower move by a speed
 * times the frame time, and their positions, not timers, decide when a step ends.
 * m_isVehicleLoaded gates it all: it goes down when a vehicle is put away and comes up once
 * OnCarInstantiated has set up the next, so that the states find vehicle, outline and shower
 * positions in place.
 */
#include "minigames/carwash/LavamaticSceneController.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/functions/TransformUtility.h"
#include "minigames/carwash/Rollcleaner.h"
#include "minigames/carwash/ShowerController.h"
#include "minigames/carwash/WashRules.h"
#include "minigames/shared/Lookup.h"
#include "minigames/shared/Minigame.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using namespace SL::Interfaces;
using namespace SL::Managers;
namespace ScreenInfo = PW::Functions::ScreenInfo;

ENGINE_TYPE(SL::LavamaticSceneController);

namespace SL {
namespace {

constexpr float kRollerExitMargin = 5.0f;
/// The shower sets off when the roller has come this share of the way out.
constexpr float kShowerCue = 1.0f / 3.0f;
constexpr float kHeadReturnTime = 0.5f;
constexpr float kLeavingDrive = 0.5f;
constexpr float kVehicleExitMargin = 0.1f;

// At 3 units per second, a frame of 0.02 seconds moves the tool 0.06 units.
void Advance(Transform& tool, Vec2 velocity) {
    tool.SetPosition(WithZ(tool.Position2D() + velocity * Time::Delta(), 0.0f));
}

}  // namespace

void LavamaticSceneController::CustomPnjScaleInfo::Describe(Schema<CustomPnjScaleInfo>& schema) {
    schema.Field("name", &CustomPnjScaleInfo::name).Field("scale", &CustomPnjScaleInfo::scale);
}

void LavamaticSceneController::Describe(Schema<LavamaticSceneController>& schema) {
    using Self = LavamaticSceneController;
    schema.Field("carPosition", &Self::carPosition)
        .Field("outsideCarPosition", &Self::outsideCarPosition)
        .Field("carColliders", &Self::carColliders)
        .Field("pnjScaleInfo", &Self::pnjScaleInfo)
        .Field("specialToolPos", &Self::specialToolPos)
        .Field("rollCleaner", &Self::rollCleaner)
        .Field("rollCleanerStart", &Self::rollCleanerStart)
        .Field("rollCleanerLimit", &Self::rollCleanerLimit)
        .Field("checkRollerDistanceFromLimit", &Self::checkRollerDistanceFromLimit)
        .Field("shower", &Self::shower)
        .Field("showerStartPosition", &Self::showerStartPosition)
        .Field("showerOutsideScreenPos", &Self::showerOutsideScreenPos)
        .Field("rollCleanerTakeinSpeed", &Self::rollCleanerTakeinSpeed)
        .Field("rollCleanerTakeoutSpeed", &Self::rollCleanerTakeoutSpeed)
        .Field("showerStartPlacingSpeed", &Self::showerStartPlacingSpeed)
        .Field("showerLeavingPlacingSpeed", &Self::showerLeavingPlacingSpeed)
        .Field("rollerActiveSound", &Self::rollerActiveSound)
        .Field("rollerOnCarSound", &Self::rollerOnCarSound)
        .Field("bubblesOnScreenSound", &Self::bubblesOnScreenSound)
        .Field("showerSound", &Self::showerSound)
        .Field("onFinishedSound", &Self::onFinishedSound);
}

void LavamaticSceneController::AssignComponents() {
    if (!shower) shower = Lookup::Around<ShowerController>(*this);
    if (!rollCleaner) rollCleaner = Lookup::Around<Rollcleaner>(*this);
    if (!carPosition) carPosition = PW::TransformUtils::GetChild(&GetTransform(), "CarPosition");
    if (!rollCleanerLimit) Log::Error("Please assign a rollcleaner limit ({})", Name());
}

bool LavamaticSceneController::AllowInteraction(Vec3 touchPos) const {
    return WashRules::AllowInteraction(touchPos);
}

void LavamaticSceneController::OnStart() {
    // When the data isn't there yet, Open waits for its arrival, since it sizes the slots from the
    // lists of names.
    DataStonelay::Instance() ? Open()
                             : DataStonelay::OnInitializedSingleton().Add(this, &LavamaticSceneController::Open);
}

void LavamaticSceneController::OnWake() {
    AssignComponents();
    Screen::OnRefit().Add(this, &LavamaticSceneController::Refit);
}

void LavamaticSceneController::OnUpdate() {
    ScreenInfo::Calculate();
    if (!m_isVehicleLoaded || !Minigame::IsInView()) return;
    switch (lavomatic) {
        case LavomaticState::dirtyCar:
            return Soap();
        case LavomaticState::replacingTools:
            return SwapTools();
        case LavomaticState::placingShower:
            return;
        case LavomaticState::showering:
            return Rinse();
        case LavomaticState::cleaned:
            return DriveOff();
        case LavomaticState::endScene:
            return FinishWash();
        case LavomaticState::waitEnd:
            return CallNextVehicle();
    }
}

void LavamaticSceneController::Soap() {
    // Taken once, while the shower is still stowed, so that RaiseShower can bring the head back to
    // the same place after each wash.
    if (!m_showerHeadStart) m_showerHeadStart = shower->showerMover->Position2D();
    // A vehicle that has been stopped stays so, even if its springs ease it back a hair.
    if (!rollCleaner->IsBubblesPositionSet()) {
        // Vehicles come from the left, so a smaller x means still on the way.
        if (carToWash->Position().x < carPosition->Position().x) return;
        m_carToWashScript->EnableMotion(false);
        rollCleaner->GenerateNewRandomPositionForBubbles();
    }
    if (rollerOutsideScreen) BringRollerIn();

    // The roller works towards the left. With the limit at x = 1 and the default distance of 0.4,
    // soaping ends once the roller is at 1.4 or less.
    const float wayLeft = rollCleaner->GetTransform().Position().x - rollCleanerLimit->Position().x;
    if (wayLeft > checkRollerDistanceFromLimit) return;
    rollCleaner->canUseTool = shower->canUseTool = false;
    rollCleaner->DisplayDirt(false);
    lavomatic = LavomaticState::replacingTools;
}

void LavamaticSceneController::BringRollerIn() {
    Transform& roller = rollCleaner->GetTransform();
    if (roller.Position().x > rollCleanerStart->Position().x) return Advance(roller, {-rollCleanerTakeinSpeed, 0.0f});

    // The last step may have carried the roller past its start, so it is put exactly there before
    // the child can take it.
    roller.SetPosition(rollCleanerStart->Position());
    rollerOutsideScreen = false;
    rollCleaner->isInteractable = true;
    rollCleaner->Animate();
}

/// The tools that wait out of view wait where a wash opened at the new shape has them wait.
void LavamaticSceneController::Refit() {
    ScreenInfo::Calculate();
    SendRollerToExit();
    if (shower) KeepShowerAway();
}

// rollerOutsideScreen stays true until the roller reaches its start, so it can't tell gliding in
// from waiting. This does, and keeps a refit from throwing the roller back to the exit.
bool LavamaticSceneController::IsRollerComingIn() const {
    return lavomatic == LavomaticState::dirtyCar && rollCleaner->IsBubblesPositionSet();
}

/// A roller that has left, or waits for the next vehicle, waits where it leaves the view of that moment, as in a wash
/// opened at that shape: left where a narrower view let it go, it would stand half in a wider one for the rest of the
/// wash, and take the touches meant for the shower.
void LavamaticSceneController::SendRollerToExit() {
    if (!rollerOutsideScreen || !rollCleaner || !rollCleaner->rollCollider || IsRollerComingIn()) return;
    Transform& roller = rollCleaner->GetTransform();
    roller.SetPosition(WithX(roller.Position(), RollerExitX()));
}

float LavamaticSceneController::RollerExitX() const {
    // With the view ending at x = 9 and a roller 2 wide, this is 9 + 1 + 5 = 15, which leaves its
    // near edge 5 units out of view.
    return ScreenInfo::maxX() + rollCleaner->rollCollider->WorldBounds().HalfSize().x + kRollerExitMargin;
}

// Roller and shower move in the same frames, and whichever finishes first waits for the other.
// With the exit at x = 15, the shower starts down once the roller's x is above 5; the share counts
// from x = 0.
void LavamaticSceneController::SwapTools() {
    Transform& roller = rollCleaner->GetTransform();
    const float exitX = RollerExitX();
    rollerOutsideScreen = roller.Position().x >= exitX;
    if (!rollerOutsideScreen) Advance(roller, {rollCleanerTakeoutSpeed, 0.0f});

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): StowShower sets both before a vehicle counts as loaded.
    const Vec2 showerStart = *showerStartPosition;
    if (shower->GetTransform().Position().y <= showerStart.y) {
        shower->GetTransform().SetPosition(WithZ(showerStart, 0.0f));
        showerOutsideScreen = false;
    } else if (roller.Position().x > exitX * kShowerCue) {
        Advance(shower->GetTransform(), {0.0f, -showerStartPlacingSpeed});
    }

    if (showerOutsideScreen || !rollerOutsideScreen) return;
    shower->canUseTool = true;
    shower->ScaleHead(true);
    lavomatic = LavomaticState::showering;
}

void LavamaticSceneController::Rinse() {
    // Looks for a touch only while the shower has none, so that one already holding it isn't
    // replaced.
    if (!BVTouchInfo::GetCurrentInfo(shower)) {
        BVTouchInfo::AssignTouchAccordingToDistance(shower, shower->GetTransform(), kTouchReach, true, false);
    }
    // The roller's list of bubbles is the measure of the rinse. The steps below wait until it is
    // empty and then run once, as the state changes at their end.
    if (!rollCleaner->visibleBubbles.empty()) return;

    const Transform* stars = OutlineChild("Stars");
    if (!stars) Log::Info("Minigames", "no stars to show when car cleaned");
    SetActive(stars, true);
    onFinishedSound.Play();
    m_carToWashScript->PlayPonctualAnimation("happy");
    shower->canUseTool = false;
    lavomatic = LavomaticState::cleaned;
}

// Called each frame by DriveOff until the shower is at its height out of view. Setting
// showerOutsideScreen on the last call is what lets the vehicle drive, and the motion switched off
// in Soap comes back here.
void LavamaticSceneController::RaiseShower() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): StowShower sets both before a vehicle counts as loaded.
    if (shower->GetTransform().Position().y < showerOutsideScreenPos->y) {
        return Advance(shower->GetTransform(), {0.0f, showerLeavingPlacingSpeed});
    }
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the soaping that begins every wash takes it.
    shower->MoveTo(*m_showerHeadStart, kHeadReturnTime);
    shower->ScaleHead(false);
    showerOutsideScreen = true;
    m_carToWashScript->StopDead();
    m_carToWashScript->EnableMotion(true);
}

void LavamaticSceneController::DriveOff() {
    if (!showerOutsideScreen) return RaiseShower();

    m_carToWashScript->SetAutomaticDrive(true, kLeavingDrive);
    // The vehicle leaves to the right, so its left edge goes last: at x = 11 with a half width of
    // 1.5 that edge is at 9.5, past a view that ends at 9 by more than the margin of 0.1.
    const float rearX = carToWash->Position().x - m_carToWashCollider->WorldBounds().HalfSize().x;
    if (rearX <= ScreenInfo::maxX() + kVehicleExitMargin) return;

    GaManagerStonelay::SetCurrentScreen("road", ScreenTypeStonelay::Game);
    // A finger may still hold the shower; its touch ends here rather than reach into the next
    // wash.
    if (const TouchInfoPtr touch = BVTouchInfo::GetCurrentInfo(shower)) touch->ForceTouchEnd();
    lavomatic = LavomaticState::endScene;
}

void LavamaticSceneController::FinishWash() {
    GaManagerStonelay::EndMinigameLevel(LogEventCallback::Finished, false);
    m_carToWashScript->EnableMotion(false);
    lavomatic = LavomaticState::waitEnd;
}

void LavamaticSceneController::CallNextVehicle() {
    // Stops the states while the next vehicle loads, which can take many frames.
    m_isVehicleLoaded = false;
    m_carToWashScript->SetInWashingMode(false);
    // Must come before a new slot is drawn, as m_currentCarIndex still names the slot of the
    // vehicle that leaves.
    m_loadedCars[m_currentCarIndex] = m_carToWashScript;
    SetActive(m_carToWashScript, false);
    SetActive(m_outline, false);

    shower->allowInteraction = true;
    rollCleaner->canUseTool = true;
    rollCleaner->ResetToInitialState();
    lavomatic = LavomaticState::dirtyCar;
    // Has to stay last: a vehicle seen before arrives within this call, and resets made after it
    // would undo part of what its arrival sets up.
    PlaceProperCarAsync();
}

}  // namespace SL
