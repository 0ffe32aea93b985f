/*
 * Checks objects that follow a target, a finger or a row of waypoints, above all when what they
 * need is missing. Each test spawns followers from a short description, lets the game run long
 * enough for them to arrive, and compares positions. Targets are either scene objects or shared
 * position variables, which a test can change while a follower holds them.
 */
#include "truck/followers/Followers.h"

#include "truck/RoadFixture.h"
#include "truck/followers/FollowPositionWhileInZone.h"
#include "truck/followers/FollowTargetOnZone.h"
#include "truck/followers/GoToNextPosition.h"

using namespace engine;

namespace {

using FollowersTest = RoadFixture;

// The caller and a follower can hold the same variable, so a later SetRuntimeValue moves the
// target without touching the follower.
AssetRef<PW::Modular::Vector3Variable> SharedPosition(Vec3 value) {
    const auto variable = std::make_shared<PW::Modular::Vector3Variable>();
    variable->SetRuntimeValue(value);
    return variable;
}

}  // namespace

TEST_F(FollowersTest, WithoutTheirTargetFollowersStayPutOrGo) {
    SceneObject& target = Spawn(R"(
- {name: Target, position: [3, 4]}
- {name: Same, components: [SL.PositionSameAsTransformSL: {target: Target}]}
- {name: Above, components: [SL.FollowTargetSL: {target: Target}]}
- {name: Loyal, components: [SL.FollowTheTargetSL: {target: Target}]}
- {name: Sky, position: [5, 5, 7], components: [PositionSameAsCamera: {blockXPosition: true}]}
- {name: Finger, components: [SL.PositionEqualFinger: {}]}
- {name: AppleOnly, components: [SL.SetActiveIfOSDeviceSL: {}]}
)");
    const auto positionOf = [](const char* name) { return FindObject(name)->GetTransform().Position(); };
    // One step with the target alive lets the followers take up their places; the checks after its
    // end then show who stayed there. Above rests at y 11.5, which is 7.5 over the target's 4.
    Step();
    target.Destroy();
    Step(3);
    EXPECT_EQ(positionOf("Same"), Vec3(3, 4, 0));
    EXPECT_EQ(positionOf("Above"), Vec3(3, 11.5f, 0));
    EXPECT_EQ(positionOf("Sky"), Vec3(5, 9, 7));
    // Before any touch the object waits far off, at 1000 on every axis.
    EXPECT_EQ(positionOf("Finger"), Vec3(1000.0f));
    EXPECT_FALSE(FindObject("Loyal") || FindObject("AppleOnly"));
    Press(PointOf({6, 2}));
    EXPECT_NEAR(positionOf("Finger").x, 6.0f, 1e-3f);
}

TEST_F(FollowersTest, HopsWrapRoundIgnoreHasteAndNeedAWaypoint) {
    const auto spawnHopper = [&](int startIndex) -> GoToNextPosition& {
        return Spawn<GoToNextPosition>(fmt::format(R"(
name: Hopper
components: [GoToNextPosition: {{movingTransform: Frog, positionsParent: Stones, startIndex: {}}}]
children:
  - name: Frog
  - {{name: Stones, children: [{{position: [1, 0]}}, {{position: [2, 0]}}, {{position: [3, 0]}}]}}
)",
                                                   startIndex));
    };
    // Index 2 is the last of three stones, so the next hop must wrap to the first, at x 1. Index 3
    // lies past the end: that frog stays at 0 and an error is logged.
    GoToNextPosition &hopper = spawnHopper(2), &lost = spawnHopper(3);
    Step();
    // The hopper is asked twice with no step in between, so the second call comes before the first
    // hop can have ended.
    for (GoToNextPosition* each : {&hopper, &hopper, &lost}) each->GoNext();
    Run(1.5f);
    EXPECT_EQ(hopper.movingTransform->Position().x, 1.0f);
    EXPECT_EQ(lost.movingTransform->Position().x, 0.0f);
    EXPECT_TRUE(log.TakeError("no waypoint 3"));
}

TEST_F(FollowersTest, AFlockGathersAtTheSlotsItHasAndGoesHome) {
    auto& flock = Spawn<FollowTargetOnZone>("{components: [FollowTargetOnZone: {}], children: [name: A, name: B]}");
    const Transform &slotted = *flock.GetTransform().Child(0), &spare = *flock.GetTransform().Child(1);
    flock.followTargetPosition = SharedPosition({1, 1, 0});
    // One slot for two children: the first child takes it and the second stays at the origin. The
    // first stops at x -9, a unit short of the slot, mirrored because it went left.
    flock.followSlots = {SharedPosition({-10, 0, 0})};
    Run(8.0f);
    EXPECT_NEAR(slotted.Position().x, -9.0f, 0.2f);
    EXPECT_EQ(slotted.LocalScale().x, -1.0f);
    EXPECT_EQ(spare.Position(), Vec3(0.0f));

    flock.followTargetPosition->SetRuntimeValue({20, 0, 0});
    Run(8.0f);
    // Back from the left, the child ends a unit short of its start at x 0.
    EXPECT_NEAR(slotted.Position().x, -1.0f, 0.2f);
}

TEST_F(FollowersTest, AGliderFollowsAndWithoutAHomeStaysPut) {
    auto& glider = Spawn<FollowPositionWhileInZone>(
        "components: [FollowPositionWhileInZone: {returnToStartPosition: true, useCustomBounds: true, bounds: [-1, -1, "
        "1, 1]}]");
    glider.target = SharedPosition({6, 3, 0});
    glider.SetFollowing();
    // Three seconds must be enough to arrive, since the last check compares exactly. Ending the
    // follow must then leave the glider there, although returnToStartPosition is set.
    Run(3.0f);
    glider.SetNotFollowing();
    Run(1.0f);
    glider.OnEndedUpdating();
    EXPECT_EQ(glider.GetTransform().Position(), Vec3(6, 3, 0));
}
