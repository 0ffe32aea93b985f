/*
 * Brings in the road scene through the ScenesManager, and does nothing without one.
 */
#include "framework/scenes/RoadScenes.h"

#include "framework/constants/Scenes.h"
#include "framework/scenes/ScenesManager.h"

using PW::ScenesManager;

namespace SL::Tools::Scenes {

void LoadRoadScene() {
    if (ScenesManager* scenes = ScenesManager::Instance()) {
        scenes->FadeAndLoadScene(Constants::Scenes::Road, true, false, true, false);
    }
}

// Runs the manager's steps itself instead of calling FadeAndLoadScene, so LoadSceneIsAllowed is
// not asked.
engine::Routine ReloadRoadSceneCR() {
    const engine::Ref scenes = ScenesManager::Instance();
    if (!scenes) co_return;
    scenes->ForceInvokeBeforeSceneUnloaded();
    co_await scenes->UnloadActiveSceneCR();
    // The fade camera covers the frames between the old scene's camera and the new one's.
    engine::SetActive(scenes->GetFadeCam(), true);
    co_await engine::NextFrame();
    co_await scenes->LoadSceneAndSetActiveAsync(Constants::Scenes::Road, true);
    engine::SetActive(scenes->GetFadeCam(), false);
    scenes->ForceInvokeOnSceneLoaded(engine::Scenes::Active().Name());
}

}  // namespace SL::Tools::Scenes
