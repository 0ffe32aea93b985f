#pragma once

#include "play/Player.h"

namespace play {

/// From the second menu, a visit to each minigame by way of the city, and back. At each step that shows a hint it
/// touches only as the hint does, the same way again and again, until the step is done.
void VisitMinigamesByHints(Player& player);

}  // namespace play
