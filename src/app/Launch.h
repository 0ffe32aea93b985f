#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/platform/FolderLock.h"

/// What the game and the play-through tool share in getting started.
namespace app {

inline const std::string kName = "stonelay";

/// From "1280x720".
std::optional<glm::ivec2> ParseSize(const std::string& text);

/// Takes the data folder for this run, before anything there is read or written, and clears what a killed run's writes
/// left unfinished in the folders that the game writes. Nothing, after logging why, when another game plays with it, since the two would undo each
/// other's saves. A folder that cannot be locked is played with all the same.
std::optional<engine::FolderLock> ClaimDataFolder(const std::filesystem::path& folder);

/// Starts the game in the running engine. With a `firstScene`, that opens in place of the main menu.
/// Returns false, after logging why, when the game cannot start.
bool Launch(const std::string& firstScene = {});

}  // namespace app
