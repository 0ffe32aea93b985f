/*
 * Passes scene names from content actions to the ScenesManager, and does nothing while no manager
 * exists.
 */
#include "framework/scenes/LevelLoader.h"

#include "engine/content/Schema.h"
#include "framework/scenes/ScenesManager.h"

namespace PW {

void LevelLoader::Describe(engine::Schema<LevelLoader>& schema) {
    schema.Action("LoadLevel", &LevelLoader::LoadLevel).Action("LoadLevelAddressed", &LevelLoader::LoadLevelAddressed);
}

void LevelLoader::LoadLevel(const std::string& nameLevel) {
    // Loads a built-in scene, skips the mass unload of addressed scenes, and has the overlay fade
    // both in and out.
    if (ScenesManager* scenes = ScenesManager::Instance())
        scenes->FadeAndLoadScene(nameLevel, false, false, true, true);
}

void LevelLoader::LoadLevelAddressed(const std::string& nameLevel) {
    if (ScenesManager* scenes = ScenesManager::Instance()) scenes->FadeAndLoadSceneAddressed(nameLevel);
}

}  // namespace PW

ENGINE_TYPE(PW::LevelLoader);
