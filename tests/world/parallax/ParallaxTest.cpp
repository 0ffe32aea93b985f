/*
 * Checks how backdrop layers are laid out, tinted, shifted with the camera and looped, for two
 * separate implementations, SL::ParalaxLayer and BackgroundParallaxV2. The tests spawn layers from
 * inline YAML, move the main camera or place a truck, let simulated time pass and then read child
 * positions. A camera move shows in a layer only after the next Step or Run, so the order of these
 * calls matters.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/GameFixture.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/parallax/BackgroundParallaxV2.h"
#include "world/parallax/ParalaxLayer.h"

using namespace engine;

namespace {

class ParallaxTest : public GameFixture {
protected:
    static void MoveCamera(Vec2 to) { Camera::Main()->GetTransform().SetPosition2D(to); }
    static float ChildX(const SceneMember& parent, int index) {
        return parent.GetTransform().Child(index)->Position().x;
    }

    /// Three pieces, each 48 wide.
    SL::ParalaxLayer& SpawnLayer(const std::string& fields) {
        // The fields land inside the braces that hold numberOfSpawns, so pass a comma-separated
        // list without braces of its own.
        return Spawn<SL::ParalaxLayer>(
            "components: [SL.ParalaxLayer: {assetsPath: Stonelay/Backdrop/, numberOfSpawns: 3, " + fields + "}]");
    }
};

TEST_F(ParallaxTest, ALayerLinesUpItsPiecesTakesAnEarlyTintAndFollowsTheCameraInPart) {
    auto& layer = SpawnLayer("parallaxObjectsPath: FarmFar1, parallaxMovement: [0.75, 0.5], parallaxOffset: [-5, 0]");
    // Set before any time has run; the renderer read at the end must still carry this tint.
    layer.SetColor(kBlack);
    MoveCamera({100, 10});
    Run(0.5f);
    // 100 * 0.75 - 5 = 70 and 10 * 0.5 + 0 = 5.
    EXPECT_EQ(layer.GetTransform().Position2D(), Vec2(70, 5));
    // Pieces 48 wide sit 47.95 apart, so neighbours overlap by 0.05.
    EXPECT_NEAR(ChildX(layer, 2) - ChildX(layer, 0), 2 * 47.95f, 1e-3f);
    EXPECT_EQ(layer.GetInChildren<Renderer>()->GetColor(), kBlack);
}

TEST_F(ParallaxTest, PiecesFarBehindTheTruckMoveOneLoopForward) {
    // The frozen body holds the truck at x 200, as there is no ground here to carry it.
    Spawn("{template: Grumo_Minigames.template, position: [200, 0], components: [Body: {freeze: All}]}");
    auto& layer = SpawnLayer(
        "parallaxObjectsPath: FarmFar1, parallaxMovement: 0, loop: true, timeToUpdatePositions: 1, "
        "repositionIfDistanceFromCarIsBigerThan: 160");
    Run(0.5f);
    EXPECT_NEAR(ChildX(layer, 0), 0, 0.01f);
    Run(1.0f);
    // By 1.5 s the update due after 1 s has run. Piece 0 is 200 behind the truck, over the limit
    // of 160, and jumps by 3 * 47.9 = 143.7. Piece 1 is only 152.05 behind and stays.
    EXPECT_NEAR(ChildX(layer, 0), 3 * 47.9f, 0.01f);
    EXPECT_NEAR(ChildX(layer, 1), 47.95f, 0.01f);
}

TEST_F(ParallaxTest, LayersWithNothingToShowStayEmpty) {
    auto& noNames = SpawnLayer("loop: true, useCar: false, timeToUpdatePositions: 0");
    auto& noClouds = SpawnLayer("loop: true, isCloud: true, moveWhenCarIsStopped: true");
    auto& noBlocks = Spawn<BackgroundParallaxV2>(
        "{components: [BackgroundParallaxV2: {}], children: [components: [BackgroundParallaxV2LayerData: {}]]}");
    Run(2.0f);
    // Child counts cannot be negative, so a sum of 0 proves that both layers are empty.
    EXPECT_EQ(noNames.GetTransform().ChildCount() + noClouds.GetTransform().ChildCount(), 0);
    EXPECT_TRUE(noBlocks.GetLayers().at(0)->Blocks.empty());
}

TEST_F(ParallaxTest, LaidOutLayersMoveByTheirForceExceptWhilePaused) {
    auto& parallax = Spawn<BackgroundParallaxV2>(R"(
        components: [BackgroundParallaxV2: {smoothing: 30}]
        children:
          - {components: [BackgroundParallaxV2LayerData: {effectForce: 0.5}], children: [name: Moving]}
          - {components: [BackgroundParallaxV2LayerData: {effectForce: 0.5, moveY: true}], children: [name: Still]})");
    Step();
    MoveCamera({8, 8});
    Step();
    // The camera moved by 8; at force 0.5 and this smoothing the block covers a quarter of that in
    // one step.
    EXPECT_NEAR(glm::distance(FindObject("Moving")->GetTransform().Position2D(), Vec2(2, 0)), 0, 1e-4f);
    EXPECT_EQ(FindObject("Still")->GetTransform().Position2D(), Vec2(0, 0));

    parallax.PauseParallaxXTime(0.5f);
    MoveCamera({4, 8});
    Run(1.0f);
    MoveCamera({8, 8});
    Step();
    // The move from 8 to 4 fell within the pause and left the block at 2. The move back by 4 adds
    // a quarter again, giving 3.
    EXPECT_NEAR(FindObject("Moving")->GetTransform().Position().x, 3, 1e-4f);
}

TEST_F(ParallaxTest, OnlyBlocksOffScreenBehindTheCameraLoop) {
    // The component returned is the one on the child, so ChildX below reads the three blocks and
    // not the layer.
    auto& layer = Spawn<BackgroundParallaxV2LayerData>(R"(
        components: [BackgroundParallaxV2: {repositionOnDistance: true}]
        children:
          - components: [BackgroundParallaxV2LayerData: {}]
            children: [position: [0, 0], position: [50, 0], position: [150, 0]])");
    const auto xs = [&] { return Vec3(ChildX(layer, 0), ChildX(layer, 1), ChildX(layer, 2)); };
    Step();
    MoveCamera({60, 0});
    Step();
    // The camera moved right, so the block at 0 is behind it and jumps ahead by 150. The block at
    // 50 is still on screen.
    EXPECT_EQ(xs(), Vec3(150, 50, 150));
    MoveCamera({55, 0});
    Step();
    // Moving left turns "behind" around: both blocks at 150 now jump back by 150, though the
    // camera went only from 60 to 55.
    EXPECT_EQ(xs(), Vec3(0, 50, 0));
}

}  // namespace
