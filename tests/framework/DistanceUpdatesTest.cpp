/*
 * Places props at chosen distances from the camera and reads what the distance manager did to them
 * from the string of letters each prop collects. The first three tests step frames by hand, so the
 * expected letters depend on the number of steps and on whether the manager existed when the props
 * were spawned. The last test needs no manager and checks the bounds calculation alone.
 */
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"
#include "framework/distance/BoundsUtility.h"
#include "framework/distance/UpdateOnPlayerDistanceManager.h"
#include "framework/distance/UpdaterOnDistanceBehaviour.h"
#include "support/EngineFixture.h"

using namespace engine;
using Manager = PW::UpdateOnPlayerDistanceManager;

namespace {

/// Notes its starts, updates and ends as S, u and E.
struct Prop : UpdaterOnDistanceBehaviour {
    std::string calls;
    void OnStartUpdating() override { calls += 'S'; }
    void OnUpdateInRange() override { calls += 'u'; }
    void OnEndedUpdating() override { calls += 'E'; }
};

class DistanceUpdates : public EngineFixture {
protected:
    Prop& PropAt(float x) {
        Prop& prop = Spawn<Prop>();
        prop.GetTransform().SetPosition({x, 0, 0});
        return prop;
    }

    SceneObject& camera = Spawn("{tag: MainCamera, components: [Camera: {size: 9}]}");
};

TEST_F(DistanceUpdates, OnlyWhatIsOnScreenIsActiveAndRuns) {
    Manager::Init();
    Prop &here = PropAt(0), &ahead = PropAt(60);
    Step(6);
    // Only the tail is fixed: after its last start the prop gets nothing but updates.
    EXPECT_THAT(here.calls, testing::MatchesRegex(".*Su+"));
    EXPECT_EQ(ahead.calls, "SE");
    EXPECT_FALSE(ahead.GetObject().IsActive());

    camera.GetTransform().SetPosition({60, 0, 0});
    Step(4);
    EXPECT_EQ(ahead.calls, "SESu");
    EXPECT_TRUE(ahead.GetObject().IsActive());
    EXPECT_THAT(here.calls, testing::EndsWith("uE"));
}

TEST_F(DistanceUpdates, WithoutOcclusionTheDistanceDecidesAndNothingIsSwitchedOff) {
    Manager::Init().useOcclusion = false;
    // The two props straddle the limit: 100 is still in range and 100.1 is already out.
    Prop &within = PropAt(100), &beyond = PropAt(100.1f);
    Step(4);
    EXPECT_EQ(within.calls, "SSuuu");
    EXPECT_EQ(beyond.calls, "EE");
    EXPECT_TRUE(beyond.GetObject().IsActive());
}

TEST_F(DistanceUpdates, ListenersWaitForTheManagerAndMayLeaveAtAnyTime) {
    Prop &stays = PropAt(0), &dies = PropAt(0), &leaves = PropAt(0);
    Step();
    dies.GetObject().Destroy();
    Step();
    Manager::Init();
    Step(4);
    Manager::RemoveListener(&leaves);
    Manager::RemoveListener(&leaves);
    // Emptied after the removals, so that only later calls count.
    stays.calls = leaves.calls = "";
    Step(2);
    EXPECT_EQ(stays.calls, "uu");
    EXPECT_EQ(leaves.calls, "");
}

TEST_F(DistanceUpdates, BoundsAreMeasuredAroundTheObject) {
    const SceneObject& object = Spawn(R"(
position: [50, 5]
children:
  - {position: [3, 0], active: false, components: [BoxCollider: {size: [2, 4]}]}
  - {position: [0, 7], components: [UpdaterOnDistanceOcclusionExtension]}
  - {position: [-40, 0], components: [BoxCollider, UpdaterOnDistanceIgnoreOcclusion]})");
    // Relative to the object, the first collider spans x 2 to 4 and y -2 to 2, and it counts
    // although it is inactive. The object's own origin pulls x down to 0, the extension child at y
    // 7 lifts the top, and the child at -40 is left out.
    EXPECT_EQ(Flattened(PW::Functions::BoundsUtility::GenerateCustomBounds(object.GetTransform())),
              (Area{{0, -2}, {4, 7}}));
}

}  // namespace
