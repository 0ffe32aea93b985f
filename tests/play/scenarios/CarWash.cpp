/*
 * Plays both car washes with shared steps: Soap drags the roller until the tool is taken away,
 * Rinse checks that foam has replaced the dirt, and Shower aims at bubbles until none is left.
 * WashVehicle and WashObject wrap these steps in waits for each wash's own stages, and they return
 * what was washed so that the scenarios can tell when everything has had its turn. The steps must
 * run in that order, since each relies on the state the one before it leaves.
 */
#include <set>

#include "engine/physics/Collider.h"
#include "minigames/carwash/LavamaticSceneController.h"
#include "minigames/carwash/Rollcleaner.h"
#include "minigames/carwash/SoapBubble.h"
#include "minigames/carwash2/LavamaticMinigameControllerV2.h"
#include "minigames/carwash2/LavamaticObjectToCleanV2.h"
#include "minigames/carwash2/LavamaticRollcleanerV2.h"
#include "minigames/carwash2/LavamaticShowerControllerV2.h"
#include "play/minigames/MinigamePlayer.h"
#include "play/minigames/Washing.h"

using namespace engine;

namespace play {
namespace {

// Strokes 0 to 11 are allowed; a roller still usable after those twelve fails the run instead of
// looping for ever.
constexpr int kMostStrokes = 12;

}  // namespace

// Wait for canUseTool before calling: with the tool not yet usable, the loop ends at once and
// nothing is soaped. The roller is grabbed anew for each stroke, wherever the last one left it.
void Soap(Player& player, const Ref<SL::WashRoller>& roller, const std::string& name) {
    for (int stroke = 0; roller->canUseTool; ++stroke) {
        player.Expect(stroke < kMostStrokes, "the roller reaches the vehicle's end");
        const Vec2 from = player.Clumsy(player.PointOf(roller.Get()));
        const float length = player.At(player.Hand().Range(0.25f, 0.4f), 0.0f).x;
        player.Press(from);
        // The stroke goes left and its aim stops at 0.08 of the width. From 0.3 with a length of
        // 0.35 it would end at -0.05, off the screen, so it ends at about 0.08 instead.
        player.Slide(player.Clumsy({std::max(from.x - length, player.At(0.08f, 0.0f).x), from.y}), player.Paced(0.7f));
        if (stroke == 0) player.Reach(name + " is soaped");
        player.Release();
        player.Wait(player.Paced(0.5f));
    }
}

namespace {

using Wash = SL::LavamaticSceneController;
using Stage = Wash::LavomaticState;
using SecondWash = LavamaticMinigameControllerV2;

// Each aim waits at least 0.4 seconds, so the shower gets 24 seconds or more before it counts as
// failed.
constexpr int kMostAims = 60;
/// From one vehicle's arrival to the next one's, about.
constexpr float kRoundTime = 16.0f;

/// Points at one dry bubble after another.
void Shower(Player& player, const Ref<SL::WashRoller>& roller, const std::string& name) {
    player.Press(player.Clumsy(player.At(0.5f, 0.5f)));
    for (int aim = 0; !roller->visibleBubbles.empty(); ++aim) {
        player.Expect(aim < kMostAims, "the water reaches every bubble");
        // Searched afresh each time, because bubbles vanish while the water runs. When all that
        // remain are already being cleaned, the finger stays put and the loop only waits for them
        // to go.
        const auto dry = std::ranges::find_if(roller->visibleBubbles, [](auto& bubble) { return !bubble->Cleaning(); });
        if (dry != roller->visibleBubbles.end())
            player.Slide(player.Clumsy(player.PointOf(dry->Get())), player.Paced(0.5f));
        player.Wait(0.4f);
        if (aim == 0) player.Reach(name + " is rinsed");
    }
    player.Release();
}

void Rinse(Player& player, const Ref<SL::WashRoller>& roller, const std::string& name) {
    player.Expect(!roller->IsStillDirtPresent() && roller->visibleBubbles.size() > 30,
                  "bubbles have replaced the dirt");
    player.Reach(name + " is all foam");
    Shower(player, roller, name);
}

// Joins a wash at whatever stage it has reached. The slot is noted first, and each wait also ends
// when it changes, because the vehicle may leave before the awaited tool comes. This relies on the
// next vehicle having a different slot.
void FinishAnyVehicle(Player& player) {
    const Ref<Wash> wash = player.Find<Wash>();
    const int slot = wash->CurrentCarIndex();
    const auto isOver = [&] { return wash->CurrentCarIndex() != slot; };
    const auto isShowering = [&] { return wash->lavomatic == Stage::showering; };
    player.WaitFor("a tool", [&] {
        return isOver() || isShowering() || (wash->rollCleaner->canUseTool && !wash->rollerOutsideScreen);
    });
    if (isOver()) return;
    player.Wait(0.6f);
    Soap(player, wash->rollCleaner.Get(), "the vehicle");
    player.WaitFor("the shower", [&] { return isOver() || isShowering(); });
    // Calls Shower and not Rinse, whose demand for more than 30 bubbles need not hold when the
    // rinsing has already begun.
    if (isShowering()) Shower(player, wash->rollCleaner.Get(), "the vehicle");
    player.WaitFor("another vehicle", isOver);
}

/// Gives the vehicle's slot.
int WashVehicle(Player& player) {
    const Ref<Wash> wash = player.Find<Wash>();
    player.WaitFor("the roller", [&] { return wash->lavomatic == Stage::dirtyCar && !wash->rollerOutsideScreen; });
    // Read only once a dirty vehicle is in place, so it names the one about to be washed and not
    // the one before.
    const int slot = wash->CurrentCarIndex();
    const std::string name = fmt::format("vehicle {}", slot);
    player.Wait(0.6f);
    player.Expect(player.IsOnScreen(player.PointOf(wash->carToWash.Get())), "a vehicle stands in the bay");
    player.Expect(wash->rollCleaner->dirtChildrenSprites.size() > 5 && wash->rollCleaner->IsStillDirtPresent(),
                  "it is dirty");
    player.Reach(name + " is dirty");

    Soap(player, wash->rollCleaner.Get(), name);
    player.WaitFor("the shower", [&] { return wash->lavomatic == Stage::showering; });
    Rinse(player, wash->rollCleaner.Get(), name);

    player.Wait(0.4f);
    player.Expect(wash->rollCleaner->carCollider->GetTransform().Find("Stars")->GetObject().IsActive(), "it sparkles");
    player.Reach(name + " is clean");
    // Returning only after the slot has changed lets calls follow one another without washing the
    // same vehicle twice.
    player.WaitFor("another vehicle", [&] { return wash->CurrentCarIndex() != slot; });
    return slot;
}

void PlayCarWash(Player& player) {
    LaunchCity(player);
    const float returnX = EnterMinigame(player, SceneId::Carwash);
    WashVehicle(player);
    WashVehicle(player);

    LeaveMidRound(player, returnX, kRoundTime);
    player.Reach("back beside the sign");
}

// Takes the set by value and strikes out each slot as it is washed. From {0, 1, 2, 3}, slot 2
// leaves {0, 1, 3}; if 2 comes again, erasing it changes nothing and merely costs one of the 100
// washes.
void WashAll(Player& player, std::set<int> slots) {
    for (int washes = 0; !slots.empty(); ++washes) {
        player.Expect(washes < 100, "every vehicle has its turn");
        slots.erase(WashVehicle(player));
    }
}

void PlayEveryVehicle(Player& player) {
    LaunchCity(player);
    EnterMinigame(player, SceneId::Carwash);
    WashAll(player, {4, 5, 6, 7, 8, 9, 10});

    // Away from the city, Grumo comes in all his shapes.
    player.Launch(SL::Constants::Scenes::Carwash);
    WashAll(player, {0, 1, 2, 3});
}

/// Gives the object's name.
std::string WashObject(Player& player) {
    const Ref<SecondWash> wash = player.Find<SecondWash>();
    const Ref<LavamaticRollcleanerV2> roller = wash->rollCleanerController;
    player.WaitFor("the roller", [&] { return roller->canUseTool; });
    const Ref<LavamaticObjectToCleanV2> object = wash->currentCleaningObject;
    // Copied now because the object is gone by the time the name is returned.
    const std::string name = object->Name();
    player.Wait(0.5f);
    player.Reach(name + " has come");

    const Vec2 farFromRoller = player.Clumsy(player.At(0.7f, 0.92f));
    player.Press(farFromRoller);
    player.Wait(0.7f);
    player.Release();
    // Compares x alone, in pixels: the finger is high up the screen, and the roller is only
    // expected to line up beneath or above it.
    player.Expect(std::abs(player.PointOf(roller.Get()).x - farFromRoller.x) < 2.0f,
                  "a press anywhere steers the roller");
    Soap(player, roller.Get(), name);

    player.WaitFor("the shower", [&] { return wash->showerController->canUseTool; });
    Rinse(player, roller.Get(), name);

    const float floorY = wash->objectToCleanTargetPosition->Position().y;
    // The object is tested first, so one that left without jumping ends in a timeout and not in a
    // read through an empty reference.
    player.WaitFor("a jump for joy", [&] { return object && object->GetTransform().Position().y > floorY + 1.0f; });
    player.Reach(name + " jumps");
    player.WaitFor("it to leave", [&] { return !object; });
    return name;
}

void PlaySecondCarWash(Player& player) {
    player.Launch("Demo_CarWash2");
    std::set<std::string> washed;
    std::string last;
    for (int round = 0; round < 6; ++round) {
        const std::string name = WashObject(player);
        // The exchange stores the new name and yields the previous one, so two equal names in a
        // row fail. Six rounds with five different names mean that exactly one object comes twice.
        player.Expect(std::exchange(last, name) != name, "another object comes each time");
        washed.insert(name);
    }
    player.Expect(washed.size() == 5, "each object has its turn");

    // A random pause, so that the back button is tapped at a different moment of the next round
    // from run to run.
    player.Wait(player.Hand().Range(0.0f, 3.0f));
    player.Tap(player.Find("BackButton").Get());
    player.WaitForScene(SL::Constants::Scenes::TitleScreen);
    player.Reach("the main menu");
}

const MinigamePlayer kRound(SceneId::Carwash, &WashVehicle, &FinishAnyVehicle);
const Scenario kCarWash("carwash", "from the city into the car wash, two washes, and back", &PlayCarWash);
const Scenario kEveryVehicle("carwash-everyone", "washes every vehicle that can come", &PlayEveryVehicle);
const Scenario kSecond("carwash2", "washes each object of the second car wash", &PlaySecondCarWash);

}  // namespace
}  // namespace play
