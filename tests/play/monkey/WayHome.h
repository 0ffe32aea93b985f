#pragma once

#include "play/Player.h"

// What a parent does with the game in whatever state a toddler has left it.

namespace play {

/// Waits for the overlay, and closes the popup, the gate and the parents' area.
void ClearScreen(Player& player);

/// What becomes of a trip, or of a minigame's round, that is under way.
enum class Work { Finish, Abandon };

/// Gets to the second menu, with its signs up.
void GoHome(Player& player, Work work);

}  // namespace play
