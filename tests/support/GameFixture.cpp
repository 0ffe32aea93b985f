/*
 * Launches the game into an almost empty scene and switches scenes, running frames until the
 * overlay has gone.
 */
#include "support/GameFixture.h"

#include "app/Launch.h"
#include "framework/scenes/ScenesManager.h"
#include "support/LoadingScreen.h"

using namespace engine;

void GameFixture::StartGame() {
    // The scene has to be in the catalogue before Launch names it.
    AddContent(std::string(kEmptyScene) + ".scene",
               "objects: [{name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera: {size: 9}]}]");
    ASSERT_TRUE(app::Launch(kEmptyScene));
    ASSERT_TRUE(RunUntil([] { return Scenes::Active().Name() == kEmptyScene && !IsBehindOverlay(); }));
}

void GameFixture::SwitchTo(const std::string& scene) {
    PW::ScenesManager::Instance()->FadeAndLoadSceneAddressed(scene);
    ASSERT_TRUE(RunUntil([] { return !IsBehindOverlay(); }));
}
