#pragma once

#include "play/Player.h"

// What a parent does with the game in whatever state a toddler has left it.

namespace play {

/// Waits for the overlay, and closes the popup, the gate and the parents' area.
void ClearScreen(Player& player);

enum class Trip { Finish, Abandon };

/// Gets to the second menu, with its signs up.
void GoHome(Player& player, Trip trip);

}  // namespace play
