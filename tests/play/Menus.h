#pragma once

#include "framework/constants/Scenes.h"
#include "play/Driving.h"

// The way through the menus and back, for every scenario that plays a trip or a minigame.

namespace SL {
class LoadSceneOnClickSL;
class SecondMenuCarSelector;
}  // namespace SL

namespace play {

using SceneId = SL::Constants::Scenes::ScenesNames;

/// The values are the game's `carID` and `mapID`.
enum class Vehicle { Drill, Bulldozer, Excavator, Crane };
enum class Place { Quarry, Farm, Village };

/// Launches the game and presses play.
void LaunchToGarage(Player& player);
// These two go from launch until the truck stands on the road.
void LaunchTrip(Player& player, Vehicle vehicle, Place place);
void LaunchCity(Player& player);

// The same from the second menu.
void StartTrip(Player& player, Vehicle vehicle, Place place);
void StartCity(Player& player);

// In the second menu.
engine::Ref<SL::SecondMenuCarSelector> Selector(Player& player);
/// Returns when the televisions have dropped in.
void ChooseVehicle(Player& player, Vehicle vehicle);
void ChoosePlace(Player& player, Place place);
/// Taps impatiently, which cuts the transformation short.
void SkipTransformation(Player& player);
void WaitForRoad(Player& player);

/// The nearest sign of that minigame, or null when this road has none.
SL::LoadSceneOnClickSL* SignOf(Player& player, SceneId minigame);
/// Drives to the minigame's sign, taps it and waits for its scene. No work site may lie on the way.
/// Gives the x that the truck is to come back to.
float EnterMinigame(Player& player, SceneId minigame);
/// Taps "BackButton" and then expects the return.
void LeaveMinigame(Player& player, float returnX);
/// Waits for the road, and checks that the truck stands on it at that x, in view.
void ExpectReturnTo(Player& player, float returnX);

/// From now on, after every step: while the parents' area, the gate or a popup shuts the world, no finger is on the
/// world and the truck is not lifted.
void GuardWorldBehindPanels(Player& player);

/// Taps the garage button of a trip and waits for the second menu.
void LeaveByGarageButton(Player& player);

/// Whether the truck has reached the end of its trip.
bool IsInEnding();
/// Drives on to the end, through every work site, and watches it.
void DriveToEnding(Player& player);
/// From the start of the ending until the second menu is back.
void WatchEnding(Player& player);

}  // namespace play
