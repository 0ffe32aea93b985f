/*
 * Sends the scenes manager through scene switches and checks what the player would see and what
 * stays loaded. A switch covers the screen with the overlay, swaps the scene and uncovers it
 * again, and the tests run time forward to chosen points on that way. The fixture records
 * unloading as a minus and loading as a plus before the scene's name, so one list shows both the
 * order and any switch that should not have happened.
 */
#include "framework/scenes/ScenesManager.h"

#include "assets/AssetAddressManager.h"
#include "assets/overlay/LoadingCanvasRotatingPlanet.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/constants/Cam.h"
#include "framework/constants/Scenes.h"
#include "framework/scenes/RoadScenes.h"
#include "support/GameFixture.h"
#include "support/LoadingScreen.h"

using namespace engine;
using PW::ScenesManager;
using SL::Constants::Scenes::TitleScreen;

namespace {

class SceneSwitch : public GameFixture {
protected:
    SceneSwitch() {
        // This camera's size of 3 differs from the 9 of the starting scene, so the main camera
        // tells which scene is on show.
        AddContent("Other.scene", "objects: [{name: Camera, tag: MainCamera, components: [Camera: {size: 3}]}]");
        ScenesManager::OnBeforeSceneUnloaded().Add(&scenes,
                                                   [this](const std::string& name) { events.push_back("-" + name); });
        ScenesManager::OnSceneLoaded().Add(&scenes, [this](const std::string& name) { events.push_back("+" + name); });
    }

    // The mask is 1 when the overlay covers the screen completely.
    float Mask() const { return overlay.backgroundImage->Values().GetFloat("_MaskValue"); }

    ScenesManager& scenes = *ScenesManager::Instance();
    LoadingCanvasRotatingPlanet& overlay = *scenes.loadingAnimation->Get<LoadingCanvasRotatingPlanet>();
    std::vector<std::string> events;
};

TEST_F(SceneSwitch, HappensBehindTheOverlayAndRefusesASecondRequest) {
    EXPECT_EQ(PW::Constants::Cam::Main()->size, 9.0f);
    scenes.FadeAndLoadSceneAddressed("Other");
    Run(0.4f);
    EXPECT_TRUE(overlay.GetObject().IsActive());
    EXPECT_NEAR(Mask(), 0.47f, 0.05f);
    EXPECT_GT(overlay.planetRt->LocalAngle(), 20.0f);
    // A switch is under way, so this request must be dropped and not queued. The same request is
    // made again during the fade out, and the event list shows that neither took effect.
    scenes.FadeAndLoadSceneAddressed(TitleScreen);

    ASSERT_TRUE(RunUntil([this] { return scenes.IsFadingOut(); }));
    EXPECT_EQ(Mask(), 1.0f);
    EXPECT_EQ(PW::Constants::Cam::Main()->size, 3.0f);
    scenes.FadeAndLoadSceneAddressed(TitleScreen);

    Run(5.0f);
    EXPECT_THAT(events, testing::ElementsAre("-TestScene", "+Other"));
    EXPECT_EQ(Scenes::Loaded().size(), 2u);
    EXPECT_FALSE(IsBehindOverlay());
    EXPECT_EQ(overlay.planetRt->LocalAngle(), 0.0f);
}

TEST_F(SceneSwitch, WithoutFadeOutTheOverlayStaysAndANewPlayAbandonsItsExit) {
    scenes.FadeAndLoadScene("Other", false, false, true, false);
    Run(5.0f);
    // Loading is over, but the overlay is still up, and that alone keeps further loads from being
    // allowed.
    EXPECT_FALSE(scenes.IsLoadingScene());
    EXPECT_FALSE(scenes.LoadSceneIsAllowed());

    scenes.StopLoadingAnimation();
    Run(0.6f);
    // The overlay is 0.6 seconds into its exit when the next load calls for it again. The exit has
    // to be abandoned and its changes undone, or it would go on to hide the overlay and leave its
    // graphics at the wrong scale.
    scenes.FadeAndLoadScene(kEmptyScene, false, false, true, false);
    Run(3.0f);
    EXPECT_EQ(scenes.CurrentSceneName(), kEmptyScene);
    EXPECT_TRUE(overlay.GetObject().IsActive());
    EXPECT_EQ(Mask(), 1.0f);
    EXPECT_EQ(overlay.graphicsParent->LocalScale(), Vec3(1.0f));
}

TEST_F(SceneSwitch, AnUnknownSceneLeadsToTheMainMenu) {
    scenes.FadeAndLoadScene("Nowhere", true, false, true, false);
    EXPECT_TRUE(RunUntil([] { return !IsBehindOverlay(); }));
    EXPECT_TRUE(log.TakeError("Nowhere"));
    EXPECT_THAT(events, testing::ElementsAre("-TestScene", "+Stonelay_MainMenu"));
    // Neither the failed load nor the menu may leave an entry in the record of addressed scenes.
    EXPECT_TRUE(PW::AssetAddressManager::Instance()->loadedScenes.empty());
}

TEST_F(SceneSwitch, WorksWithoutAnOverlay) {
    scenes.loadingAnimation = nullptr;
    SwitchTo("Other");
    EXPECT_EQ(Scenes::Active().Name(), "Other");
}

TEST_F(SceneSwitch, ReloadingTheRoadLeavesNoDeadSceneOnRecord) {
    // A tiny scene takes the place of the road's content at its own address, so the test does not
    // depend on the real one.
    const AssetFile* road = Assets::Find(SL::Constants::Scenes::Road);
    AddContent(road ? road->address : "Stonelay_Game.scene", "objects: [{name: Road}]");
    SwitchTo(SL::Constants::Scenes::Road);
    // The reference turns null when the old scene object is destroyed. That separates a true
    // reload from a scene that simply stayed, as both have the same name.
    const Ref before = &Scenes::Active();

    scenes.Start(SL::Tools::Scenes::ReloadRoadSceneCR());
    Step(10);
    EXPECT_FALSE(before);
    EXPECT_THAT(PW::AssetAddressManager::Instance()->loadedScenes, testing::ElementsAre(&Scenes::Active()));
    SwitchTo("Other");
    EXPECT_EQ(Scenes::Loaded().size(), 2u);
}

TEST_F(SceneSwitch, FiftySwitchesLeakNothing) {
    const auto thereAndBack = [this] {
        SwitchTo(TitleScreen);
        SwitchTo(kEmptyScene);
        return std::tuple(Object::LiveCount(), Assets::LoadedCount(), Tweens::LiveCount());
    };
    // The first round trip sets the measure, since it may load things that are kept from then on.
    // The 24 that follow must end with the same counts of objects, assets and tweens, and with two
    // switches per trip that makes fifty.
    const auto first = thereAndBack();
    for (int trip = 1; trip < 25; ++trip) ASSERT_EQ(thereAndBack(), first) << "after trip " << trip;
}

}  // namespace
