#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector.h"

/// What the game and the play-through tool share in getting started.
namespace app {

inline const std::string kName = "stonelay";

/// From "1280x720".
std::optional<glm::ivec2> ParseSize(const std::string& text);

/// Starts the game in the running engine. With a `firstScene`, that opens in place of the main menu.
/// Returns false, after logging why, when the game cannot start.
bool Launch(const std::string& firstScene = {});

}  // namespace app
