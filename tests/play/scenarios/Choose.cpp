/*
 * Tests the menus in two ways. The first scenario walks from the title through the garage, the
 * road and the city and back, checking at each stop which controls are visible, large enough or
 * out of the way. The second taps at random and checks that each fading overlay covers exactly one
 * scene load. The helpers of the first assume the screen on which the previous one ended, so their
 * order matters.
 */
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "menus/garage/SecondMenuCarSelector.h"
#include "menus/road/HelpMovementCanvas.h"
#include "play/Menus.h"

using namespace engine;
using SL::Managers::DataStonelay;
namespace SceneNames = SL::Constants::Scenes;

namespace play {
namespace {

constexpr float kSmallestButton = 0.12f;

/// In pixels; a widget's rect or a renderer's bounds.
Area ScreenAreaOf(const Player& player, const SceneMember& control) {
    // Controls on a canvas have a rect, those standing in the world only a renderer. Both end up
    // in pixels, so the callers can treat them alike; a control with neither cannot be measured.
    if (const auto* rect = control.Get<UiRect>()) {
        return {rect->LocalToScreen(rect->LocalArea().min), rect->LocalToScreen(rect->LocalArea().max)};
    }
    const Bounds bounds = control.Get<Renderer>()->WorldBounds();
    return {player.PointOf(bounds.min), player.PointOf(bounds.max)};
}

// Testing two opposite corners is enough to show that an upright rectangle lies wholly on the
// screen.
void ExpectShown(Player& player, std::initializer_list<std::string> controls) {
    for (const std::string& name : controls) {
        const Area area = ScreenAreaOf(player, *player.Find(name));
        player.Expect(player.IsOnScreen(area.min) && player.IsOnScreen(area.max), name + " whole on screen");
        player.Expect(area.Size().y >= kSmallestButton * player.At(1, 1).y, name + " big enough for a small finger");
    }
}

// The controls must still exist, as each is looked up and measured; they are expected to have
// moved away. One that is half visible fails here and in ExpectShown too.
void ExpectGone(Player& player, std::initializer_list<std::string> controls) {
    const Area screen{player.At(0, 0), player.At(1, 1)};
    for (const std::string& name : controls) {
        player.Expect(!screen.Overlaps(ScreenAreaOf(player, *player.Find(name))), name + " off screen");
    }
}

void ExpectSigns(Player& player) {
    ExpectShown(player, {"DrillSign/Panel", "BulldozerSign/Panel", "ExcavatorSign/Panel", "CraneSign/Panel",
                         "MainMenuButton", "CityButton", "DefaultTruckButton"});
    ExpectGone(player, {"QuarryTelevision", "FarmTelevision", "VillageTelevision", "GoBackButton"});
}

// Starts and ends at the signs, so a vehicle can be chosen again straight afterwards. The pauses
// let the controls finish sliding before they are measured.
void ChangeMind(Player& player) {
    ChooseVehicle(player, Vehicle::Crane);
    player.Wait(0.5f);
    ExpectShown(player, {"QuarryTelevision", "FarmTelevision", "VillageTelevision", "GoBackButton"});
    ExpectGone(player, {"MainMenuButton"});
    player.Reach("the televisions");

    player.Tap(player.Find("GoBackButton"));
    player.Wait(3.0f);
    ExpectSigns(player);
    player.Reach("the signs again");
}

void WatchTransformation(Player& player) {
    const auto menu = Selector(player);
    const Transform& grumo = menu->grumo->GetTransform();
    // Taken as the height of the platform, so this must run before Grumo leaves it; the jump and
    // the landing are both measured against it.
    const float groundY = grumo.Position().y;
    player.WaitFor("the mask to grow", [&] { return menu->grumoColorMasker->LocalScale().x > 8.0f; });
    player.Expect(grumo.Position().y > groundY + 2.0f, "Grumo in the air");
    player.Reach("the transformation");

    player.WaitFor("the excavator", [&] { return menu->p_pelleteuse.carAssigned->IsActive(); });
    player.Expect(!menu->defaultVehicle->IsActive(), "his own look to have gone");
    player.Wait(0.85f);
    player.Reach("the excavator");
    player.Wait(1.5f);
    // By now 2.35 seconds have passed since the excavator appeared, and he must be back at his
    // starting height to within 0.01.
    player.Expect(std::abs(grumo.Position().y - groundY) < 0.01f, "Grumo back on the platform");
    player.Reach("the landing");
    player.Wait(2.5f);
    player.Reach("the lift");
}

// Counted from the moment the arrow has faded, it must still be invisible after 2.5 seconds and
// more than half visible after 4, so its return has to fall between the two.
void WatchArrow(Player& player) {
    const Ref<CanvasGroup> arrow = player.Find<SL::HelpMovementCanvas>()->Get<CanvasGroup>();
    player.Wait(3.0f);
    DriveUntil(
        player, "the arrow to fade", [&] { return arrow->GetAlpha() == 0.0f; }, Heading::Forward, 3.0f);
    player.Wait(2.5f);
    player.Expect(arrow->GetAlpha() == 0.0f, "the arrow to wait for a while");
    player.Wait(1.5f);
    player.Expect(arrow->GetAlpha() > 0.5f, "the arrow to come back");
    ExpectShown(player, {"Arrow", "GarageButton"});
    player.Reach("the arrow");
}

void ReturnToGarage(Player& player, const std::string& button) {
    player.Tap(player.Find(button));
    player.WaitForScene(SceneNames::Garage);
}

void VisitCity(Player& player, const std::string& button) {
    player.Tap(player.Find(button));
    WaitForRoad(player);
    // Having no GarageButton matters as much as the flag: the city has a button of its own, which
    // is the one used to leave.
    player.Expect(DataStonelay::Instance()->isMinigameMap && !FindObject("GarageButton"), "the city and its button");
    player.Reach("the city by " + button);
    ReturnToGarage(player, "CityGarageButton");
}

void PlayChoose(Player& player) {
    player.Launch();
    player.WaitForScene(SceneNames::TitleScreen);
    player.Wait(1.0f);
    ExpectShown(player, {"Logo", "PlayButton"});
    player.Reach("the title");
    player.Tap(player.Find("PlayButton"));
    player.WaitForScene(SceneNames::Garage);
    ExpectSigns(player);
    player.Reach("the signs");

    ChangeMind(player);
    ChooseVehicle(player, Vehicle::Excavator);
    ChoosePlace(player, Place::Farm);
    // Has to follow the choice of place directly, to catch Grumo while he is still on the ground.
    WatchTransformation(player);
    WaitForRoad(player);
    player.Expect(Truck(player)->carID == static_cast<int>(Vehicle::Excavator), "the excavator on the road");
    WatchArrow(player);
    DriveToEnding(player);

    ChooseVehicle(player, Vehicle::Drill);
    ChoosePlace(player, Place::Quarry);
    // This second trip covers what the first did not: the transformation is skipped, and the road
    // is left by its button instead of being driven to the ending.
    SkipTransformation(player);
    WaitForRoad(player);
    player.Expect(Truck(player)->carID == static_cast<int>(Vehicle::Drill), "the drill on the road");
    ReturnToGarage(player, "GarageButton");

    VisitCity(player, "CityButton");
    VisitCity(player, "DefaultTruckButton");
    player.Tap(player.Find("MainMenuButton"));
    player.WaitForScene(SceneNames::TitleScreen);
    player.Reach("the title again");
}

/// One clap of a few fingers on the controls of whatever screen is showing.
void SlapControls(Player& player) {
    const std::array spots{Vec2(0.07f, 0.89f), Vec2(0.91f, 0.14f), Vec2(0.92f, 0.36f), Vec2(0.74f, 0.4f)};
    const int fingers = player.Hand().Range(1, 6);
    for (int finger = 0; finger < fingers; ++finger) {
        const Vec2 anywhere(player.Hand().Range(0.1f, 0.9f), player.Hand().Range(0.45f, 0.8f));
        // About one finger in ten goes for a listed control, the rest land anywhere in the middle
        // band. The index must stay within 0 to 3, which counts on Range leaving out its upper
        // bound.
        const Vec2 spot =
            player.Chance(0.1f) ? spots[player.Hand().Range(0, static_cast<int>(spots.size()))] : anywhere;
        Input::Press(finger, player.At(spot.x, spot.y));
    }
    player.Wait(player.Hand().Range(0.02f, 0.15f));
    // Lifts every finger that was pressed, so that none is still down when the next slap uses the
    // same numbers.
    for (int finger = 0; finger < fingers; ++finger) Input::Release(finger);
    player.Wait(0.05f);
}

void PlayMash(Player& player) {
    constexpr float kLongestOverlay = 10.0f;
    LaunchToGarage(player);
    const auto* scenes = PW::ScenesManager::Instance();
    int loads = 0;
    int overlays = 0;
    const auto countLoad = [&](const std::string&) { ++loads; };
    const Callback<const std::string&> listener(kNoOwner, countLoad);
    // The listener writes to a local counter through a reference, so it has to be removed again
    // before this function returns.
    PW::ScenesManager::OnBeforeSceneUnloaded().Add(listener);

    // Without a minutes option this gives 4 minutes, or 240 seconds. It is tested only between
    // overlays, so a round already begun is played to its end.
    const float end = player.Seconds() + 60.0f * player.GetOptions().minutes.value_or(4.0f);
    while (player.Seconds() < end) {
        // Random taps get 60 seconds to start a scene change; a menu that no longer responds fails
        // here instead of hanging the run.
        const float patience = player.Seconds() + 60.0f;
        while (!scenes->IsFading()) {
            SlapControls(player);
            player.Expect(player.Seconds() < patience, "the taps to lead somewhere");
        }
        // The slaps go on under the overlay until the scene's name changes. The deadline also ends
        // them if the name stays the same, as when a scene loads itself again.
        const float deadline = player.Seconds() + kLongestOverlay;
        const std::string left = scenes->CurrentSceneName();
        while (scenes->CurrentSceneName() == left && player.Seconds() < deadline) SlapControls(player);
        player.WaitFor(
            "the overlay to go", [&] { return !scenes->IsFading(); }, kLongestOverlay);
        // Both totals run over the whole scenario. Had a tap during the first overlay started a
        // second load, this would compare 2 with 1 and fail.
        player.Expect(loads == ++overlays, "one load under each overlay");
    }
    PW::ScenesManager::OnBeforeSceneUnloaded().Remove(listener);
    player.Reach(fmt::format("{} scenes later", loads));
}

const Scenario kChoose("choose", "a trip from the title to its ending, the skip, and the ways to the city and back",
                       &PlayChoose);
const Scenario kMash("mash", "a whole hand taps everything at once, in the menus and during loads", &PlayMash);

}  // namespace
}  // namespace play
