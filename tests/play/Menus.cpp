/*
 * Takes the player from launch through the menus to the road, into minigames and back, and through
 * the ending to the garage. The longer ways are chained from the shorter ones, and most steps
 * finish by waiting for the scene or state that the next one needs. Whatever fails to appear ends
 * the scenario through the player's expectations, so callers get no error values to check.
 */
#include "play/Menus.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "menus/buttons/LoadSceneOnClickSL.h"
#include "menus/ending/EndGameAnimationController.h"
#include "menus/garage/SecondMenuCarSelector.h"
#include "play/sites/SitePlayer.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "truck/touch/TouchManagerSL.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
namespace SceneNames = SL::Constants::Scenes;

namespace play {
namespace {

constexpr int kTapsToSkip = 5;
// One unit wider than the distance within which ParkAt is content, so a truck parked at its limit
// still passes.
constexpr float kParkingTolerance = 4.0f;

void WaitForMenuToListen(Player& player) {
    const auto selector = Selector(player);
    player.WaitFor("the menu to take touches", [&] { return selector && selector->IsInteractable(); });
}

}  // namespace

void LaunchToGarage(Player& player) {
    player.Launch();
    player.WaitForScene(SceneNames::TitleScreen);
    player.Tap(player.Find("PlayButton"));
    player.WaitForScene(SceneNames::Garage);
}

void LaunchTrip(Player& player, Vehicle vehicle, Place place) {
    LaunchToGarage(player);
    StartTrip(player, vehicle, place);
}

void LaunchCity(Player& player) {
    LaunchToGarage(player);
    StartCity(player);
}

// The check at the end shows that the choice made in the menu has reached the road.
void StartTrip(Player& player, Vehicle vehicle, Place place) {
    ChooseVehicle(player, vehicle);
    ChoosePlace(player, place);
    WaitForRoad(player);
    player.Expect(Truck(player)->carID == static_cast<int>(vehicle), "the chosen vehicle on the road");
}

void StartCity(Player& player) {
    player.Tap(Selector(player)->cityButton);
    WaitForRoad(player);
}

Ref<SL::SecondMenuCarSelector> Selector(Player& player) {
    return player.Find<SL::SecondMenuCarSelector>();
}

void ChooseVehicle(Player& player, Vehicle vehicle) {
    WaitForMenuToListen(player);
    const auto menu = Selector(player);
    // In the order of Vehicle, whose value is the index: Crane is 3 and takes p_grue.
    const std::array signs{menu->p_foreuse.panel, menu->p_bulldozer.panel, menu->p_pelleteuse.panel,
                           menu->p_grue.panel};
    player.Tap(signs.at(static_cast<int>(vehicle)));
    // The menu has to be shut to touches by now. Otherwise the next wait would be over at once,
    // before the menu has answered the sign.
    player.Expect(!menu->IsInteractable(), "the sign to answer");
    WaitForMenuToListen(player);
    player.Wait(menu->televisionsPositioningTime);
}

// Only a television that shows this place is tapped. If none does, nothing is touched, and the
// expectation fails unless the place was already set.
void ChoosePlace(Player& player, Place place) {
    const auto menu = Selector(player);
    for (const auto* television : {&menu->televisionLeft, &menu->televisionMiddle, &menu->televisionRight}) {
        if (television->mapID == static_cast<int>(place)) player.Tap(television->television);
    }
    player.Expect(SL::Managers::DataStonelay::Instance()->mapID == static_cast<int>(place), "the television to answer");
}

void SkipTransformation(Player& player) {
    WaitForMenuToListen(player);
    for (int tap = 0; tap < kTapsToSkip; ++tap) {
        player.Tap(player.At(0.3f, 0.2f));
        player.Wait(0.1f);
    }
    player.Expect(PW::ScenesManager::Instance()->IsFading(), "the taps to load the road");
}

// Truck is called for its waiting alone: the scene can be there before the player's truck is.
void WaitForRoad(Player& player) {
    player.WaitForScene(SceneNames::Road);
    Truck(player);
}

SL::LoadSceneOnClickSL* SignOf(Player& player, SceneId minigame) {
    const float truckX = TruckX(player);
    std::vector<SL::LoadSceneOnClickSL*> signs = FindAll<SL::LoadSceneOnClickSL>();
    std::erase_if(signs, [&](const auto* sign) { return sign->sceneNameToLoad != minigame; });
    const auto distance = [&](const auto* sign) { return std::abs(sign->GetTransform().Position().x - truckX); };
    // The minimum of an empty range is undefined, so a road without such a sign has to be sorted
    // out first.
    return signs.empty() ? nullptr : std::ranges::min(signs, {}, distance);
}

float EnterMinigame(Player& player, SceneId minigame) {
    const std::string scene = GetSceneString(minigame);
    const Ref<SL::LoadSceneOnClickSL> sign = SignOf(player, minigame);
    player.Expect(static_cast<bool>(sign), "a sign that leads to " + scene);

    // The city's blocks leap ahead as the truck drives, and take their signs along.
    const auto returnX = [&] { return sign->GrumoComebackPos->Position().x; };
    // Coarse driving ends within 40 units and ParkAt does the rest. The sign's position is asked
    // anew each time, because it can move during the drive.
    const auto isNear = [&] { return std::abs(returnX() - TruckX(player)) < 40.0f; };
    if (!isNear())
        DriveUntil(player, "the sign", isNear, returnX() > TruckX(player) ? Heading::Forward : Heading::Backward);
    // Read after the drive, when the sign has stopped leaping ahead; an earlier value could send
    // ParkAt to where the sign used to be.
    const float x = returnX();
    ParkAt(player, x);
    player.Wait(1.0f);
    player.Reach("the sign to " + scene);

    player.Tap(sign);
    player.WaitForScene(scene);
    return x;
}

void LeaveMinigame(Player& player, float returnX) {
    player.Tap(player.Find("BackButton"));
    ExpectReturnTo(player, returnX);
}

// The truck has to be less than 4 units from the given x: for a sign at 120, 117 passes and 124
// does not.
void ExpectReturnTo(Player& player, float returnX) {
    WaitForRoad(player);
    player.Wait(1.5f);
    const auto truck = Truck(player);
    player.Expect(std::abs(TruckX(player) - returnX) < kParkingTolerance, "the truck back at the sign");
    player.Expect(truck->isGrounded && player.IsOnScreen(player.PointOf(truck)), "the truck on the road, in view");
    player.Reach("back on the road");
}

void LeaveByGarageButton(Player& player) {
    player.Tap(player.Find("GarageButton"));
    player.WaitForScene(SceneNames::Garage);
    player.Reach("the garage by its button");
}

bool IsInEnding() {
    const auto* ending = SL::EndGameAnimationController::OfCurrentTrip();
    return ending && ending->isInEnding;
}

void DriveToEnding(Player& player) {
    PlaySitesUntil(player, "the end of the road", &IsInEnding);
    WatchEnding(player);
}

// Call it while the ending is running on the road, since it looks for the ending's controller
// there. The position is checked only after the truck reports that it is placed and the ending's
// own waiting time has gone by.
void WatchEnding(Player& player) {
    const auto ending = player.Find<SL::EndGameAnimationController>();
    player.WaitFor("Grumo to park himself", [&] { return ending->IsPositioned(); });
    player.Wait(ending->waitingTime + 0.4f);
    player.Expect(std::abs(TruckX(player) - ending->carFinalPos->Position().x) < kParkingTolerance,
                  "Grumo on his spot");
    // The road's end draws the finish gate, with the trophy at its top, beside the ending.
    const Transform* gate = ending->GetTransform().Parent()->Find("Arch");
    // A gate that is absent or has no renderer leaves this null, which fails the expectation
    // below.
    const Renderer* picture = gate ? gate->Get<Renderer>() : nullptr;
    player.Expect(picture && player.ShowsWhole(Flattened(picture->WorldBounds())),
                  "the finish gate and its trophy whole in view");
    player.Reach("the ending");
    // Nothing is tapped here: the ending has to lead back to the garage by itself.
    player.WaitForScene(SceneNames::Garage);
    player.Reach("the garage again");
}

void GuardWorldBehindPanels(Player& player) {
    // The earlier hook is kept and runs first, so guards can be stacked. This one stays for as
    // long as the hook does, unlike a StepWatch, which takes its own away.
    player.afterStep = [&player, before = player.afterStep] {
        if (before) before();
        if (SL::Managers::BlockingCanvasStonelayManager::ColliderIsAllowed()) return;
        const auto* touches = SL::Managers::TouchManagerSL::Instance();
        const auto* truck = FindFirst<SL::WheelJointCarMovement>();
        player.Expect(!touches || touches->NumberOfTouches() == 0, "no finger on a panel to touch the world");
        player.Expect(!truck || !truck->isLifted, "no finger on a panel to lift the truck");
    };
}

}  // namespace play
