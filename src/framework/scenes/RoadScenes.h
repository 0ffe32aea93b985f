#pragma once

#include "engine/core/Routine.h"

namespace SL::Tools::Scenes {

/// The road scene stops the loading overlay itself, once the truck stands on it.
void LoadRoadScene();

/// Loads the road anew without the overlay. Start it on something that outlives the scene, such as a manager.
engine::Routine ReloadRoadSceneCR();

}  // namespace SL::Tools::Scenes
