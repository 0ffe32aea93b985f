#pragma once

#include "play/Player.h"
#include "truck/vehicle/WheelJointCarMovement.h"

// Driving as a child does it, for every scenario that goes along a road.

namespace play {

enum class Heading { Forward, Backward };

/// The finger that drives, which leaves finger 0 to the scenario.
inline constexpr int kDrivingFinger = 9;

/// The player's truck; waits until there is one and the camera follows it.
engine::Ref<SL::WheelJointCarMovement> Truck(Player& player);
float TruckX(Player& player);

/// Puts the driving finger on an empty spot at that edge of the screen and leaves it there.
void StartDriving(Player& player, Heading heading = Heading::Forward);
void StopDriving(Player& player);
/// Drives until the condition holds and lets go. When something takes the finger, it tries another spot.
void DriveUntil(Player& player, const std::string& what, const std::function<bool()>& condition,
                Heading heading = Heading::Forward, float seconds = 120.0f);
/// Drives either way, slowing down in time, and comes to rest within a few units of `x`.
void ParkAt(Player& player, float x);
void WaitForRest(Player& player);

}  // namespace play
