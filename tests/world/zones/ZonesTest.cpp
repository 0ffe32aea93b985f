/*
 * Checks trigger zones and other roadside areas that act on the player's truck and the follow
 * camera. The fixture lays the ground and adds the camera component; each test then spawns a truck
 * and a zone, teleports the truck in or out and reads the changed values. Physics needs time to
 * notice an overlap, so a teleport is always followed by a run. Most zone effects must be undone
 * on leaving, which is why several tests compare values from before, during and after a visit.
 */
#include "engine/core/Screen.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/data/DataStonelay.h"
#include "support/GameFixture.h"
#include "truck/camera/FollowCameraSL.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/zones/BetonCollision.h"
#include "world/zones/GrumoTriggerBehaviour.h"

using namespace engine;

namespace {

/// A truck on level ground at x 0, with zones that reach from x 90 to 110.
class ZonesTest : public GameFixture {
protected:
    ZonesTest() {
        // The ground spans x -500 to 500 at height 0, enough for all truck positions used below.
        Spawn("{layer: GroundForWheels, components: [EdgeCollider: {points: [[-500, 0], [500, 0]]}]}");
        camera = &Camera::Main()->GetObject().Add<SL::FollowCameraSL>();
    }

    // The truck becomes the player car only after five steps, so what looks up the player car
    // finds this truck no earlier than that.
    void SpawnTruck(const std::string& name = "Grumo_Minigames") {
        truck = &Spawn<SL::WheelJointCarMovement>("{template: " + name + ".template, position: [0, 3]}");
        Step(5);
        SL::Managers::DataStonelay::Instance()->SetPlayerCar(truck);
    }
    SL::GrumoTriggerBehaviour& SpawnZone(const std::string& fields) {
        auto& zone = Spawn<SL::GrumoTriggerBehaviour>(
            "{position: [100, 3], components: [BoxCollider: {size: 20}, SL.GrumoTriggerBehaviour: {" + fields + "}]}");
        Step();
        return zone;
    }
    // Jumps straight to x without crossing what lies between, at a height of 3, then runs long
    // enough for contacts to begin and end.
    void PutTruckAt(float x, float seconds = 0.2f) {
        truck->GetTransform().SetPosition2D({x, 3});
        Run(seconds);
    }

    Ref<SL::WheelJointCarMovement> truck;
    Ref<SL::FollowCameraSL> camera;
};

TEST_F(ZonesTest, AZoneChangesTruckAndCameraOnlyWhileTheTruckIsInside) {
    SpawnZone(
        "changeCarValues: true, slowCar: true, brakeTime: 5, allowLifting: false, allowCarMovement: false, "
        "changeGravity: true, changeCamValues: true, ortographicSize: 30, carScreenPosAmplitude: 0.1");
    SpawnTruck();
    // Read before the truck enters, as the zone overwrites both values.
    const float brakeTime = truck->brakeTime, amplitude = camera->carScreenPosAmplitude;

    PutTruckAt(100, 1.2f);
    // Another gravity is requested while the truck is inside; two steps later the zone's value of
    // 3 must be back in force.
    truck->ChangeGravity(9);
    Step(2);
    EXPECT_EQ(truck->carRigidbody2D->GravityScale(), 3);
    EXPECT_TRUE(truck->isSlowed && !truck->allowLifting && !truck->carMove->allowCarMovement);
    EXPECT_FLOAT_EQ(truck->slowedSpeed, 0.3f);
    EXPECT_TRUE(camera->useCustomCamAmplitude && camera->customCamSize == 30);

    PutTruckAt(50, 1.5f);
    EXPECT_EQ(truck->carRigidbody2D->GravityScale(), truck->startingGravity);
    EXPECT_TRUE(!truck->isSlowed && truck->allowLifting && truck->carMove->allowCarMovement);
    EXPECT_EQ(truck->brakeTime, brakeTime);
    // Unlike the other values, slowedSpeed is not put back on leaving.
    EXPECT_FLOAT_EQ(truck->slowedSpeed, 0.3f) << "mud must still slow it";
    EXPECT_FALSE(camera->useCustomCamAmplitude);
    EXPECT_EQ(camera->carScreenPosAmplitude, amplitude);
}

TEST_F(ZonesTest, OnANarrowScreenAZoneKeepsItsWidthUnlessItKeepsItsHeight) {
    // 1024 by 768 is 4:3. Keeping the width turns 15 into 15 * (16/9) / (4/3) = 20.
    Screen::Resize(1024, 768);
    SpawnTruck();
    camera->OnCarInitialized(&truck->GetTransform());
    // Authored for 16:9, a size of 15 is as wide as a size of 20 on this 4:3 screen.
    for (const auto& [keepsWidth, size] : {std::pair(true, 20.0f), std::pair(false, 15.0f)}) {
        auto& zone =
            SpawnZone(fmt::format("changeCamValues: true, ortographicSize: 15, zoomTime: 0.1, "
                                  "keepWidthOnNarrowScreens: {}",
                                  keepsWidth));
        PutTruckAt(100, 2.0f);
        EXPECT_NEAR(Camera::Main()->size, size, 0.1f) << keepsWidth;
        // The truck leaves before the zone is destroyed, and the step lets the removal finish, so
        // the next zone at the same place starts alone.
        PutTruckAt(0, 2.0f);
        DestroyObject(&zone.GetObject());
        Step();
    }
}

TEST_F(ZonesTest, AZoneIsDoneOnlyWhenLeftWellBehind) {
    SpawnTruck();
    const auto& zone = SpawnZone("changeGravity: true");
    // The zone ends at x 110. Leaving backwards to 50 or stopping at 118 does not finish it, while
    // 125 does. The finishing case must come last, because the zone no longer reacts after it.
    for (const auto& [exitX, isDone] : {std::pair(50.0f, false), std::pair(118.0f, false), std::pair(125.0f, true)}) {
        PutTruckAt(100);
        EXPECT_TRUE(zone.insideZone);
        PutTruckAt(exitX);
        EXPECT_EQ(zone.disabledBecauseFinished, isDone) << exitX;
    }
    PutTruckAt(100);
    EXPECT_FALSE(zone.insideZone);
}

TEST_F(ZonesTest, AZoneEndedBeforeItWasEnteredHasNoSoundToStopAndNeverReacts) {
    SpawnTruck();
    auto& zone = SpawnZone("playSound: true, isLoopSound: true, soundName: MudLoop, changeGravity: true");
    // Ends the zone while no loop sound has been started; the later visit must then leave gravity
    // alone.
    zone.ExitTrigger(false);
    PutTruckAt(100);
    EXPECT_EQ(truck->carRigidbody2D->GravityScale(), truck->startingGravity);
}

TEST_F(ZonesTest, AFixedViewTakesTheCameraAndHandsItBackGently) {
    SpawnTruck();
    // The path "." makes the zone's own object the camera position, hence x 100 below although the
    // truck stands at 95.
    SpawnZone("changeCamToCustom: true, customCamPosition: ., camSize: 12, camTimeToPosition: 0.2, camFollowTime: 2");
    PutTruckAt(95, 2.0f);
    EXPECT_NEAR(camera->GetTransform().Position().x, 100, 0.1f);
    EXPECT_NEAR(Camera::Main()->size, 12, 0.1f);

    PutTruckAt(50);
    EXPECT_TRUE(camera->IsEnabled());
    // The follow time starts from camFollowTime, 2, and eases down, so shortly after leaving it is
    // still above 1.5. After six more seconds it is exactly 0.5.
    EXPECT_GT(camera->followTime, 1.5f);
    Run(6.0f);
    EXPECT_EQ(camera->followTime, 0.5f);
}

TEST_F(ZonesTest, BalloonsLeaveOneAfterTheOther) {
    SpawnTruck();
    // Minimum and maximum height are both 50, which makes the target height predictable.
    const auto& balloons = Spawn(R"(
        position: [100, 0]
        components:
          - BoxCollider: {size: 20, trigger: true}
          - SL.BalloonsTrigger: {timeToMove: 1, tweenSpeed: 0.1, targetYMinMaxPos: [50, 50]}
        children: [name: A, name: B])")
                               .GetTransform();
    const auto heights = [&] { return Vec2(balloons.Child(0)->Position().y, balloons.Child(1)->Position().y); };
    // Longer than timeToMove, to show that the clock does not start without the truck.
    Run(1.5f);
    EXPECT_EQ(heights(), Vec2(0, 0));
    PutTruckAt(100, 1.5f);
    // 1.5 s is enough for the first balloon's wait of 1 s and tween of 0.1 s, but too short for
    // the second, which follows within the next second.
    EXPECT_EQ(heights(), Vec2(50, 0));
    Run(1.0f);
    EXPECT_EQ(heights(), Vec2(50, 50));
}

TEST_F(ZonesTest, TheClampWaitsForTheCraneAndThenHangsBelowItsTrolley) {
    auto& clamped = Spawn("{position: [99, 99], components: [SL.ClampCraneExploPosition: {xOffset: 2, yOffset: 10}]}")
                        .GetTransform();
    // No truck exists yet, so the clamp has to stay where it was spawned.
    Step(3);
    EXPECT_EQ(clamped.Position2D(), Vec2(99, 99));
    SpawnTruck("Grue");
    Step();
    // Read after the step, so the clamp is compared with where the trolley is now.
    const Vec2 trolley = truck->additionalToolTransform->LocalPosition();
    EXPECT_NEAR(glm::distance(clamped.Position2D(), trolley + Vec2(2, 0.5f)), 0, 0.01f);
}

TEST_F(ZonesTest, TheTruckKnowsWhileItTouchesConcrete) {
    SpawnTruck();
    truck->GetObject().GetOrAdd<SL::BetonCollision>();
    Spawn("{name: beton, position: [100, 3], components: [BoxCollider: {size: 4, trigger: true}]}");
    // Same shape and trigger setting as the other box; apart from its place only the name differs,
    // so the name must decide.
    Spawn("{name: Sand, position: [200, 3], components: [BoxCollider: {size: 4, trigger: true}]}");
    PutTruckAt(100);
    EXPECT_TRUE(truck->isTouchingBeton);
    PutTruckAt(200);
    EXPECT_FALSE(truck->isTouchingBeton);
}

TEST_F(ZonesTest, TheJumpPadThrowsThePlayerButNotForAnotherVehicle) {
    SpawnTruck();
    Spawn("{template: JumpPad.template, position: [100, 0]}");
    // Rests over the pad on the CarBody layer, so the layer alone must not set off the jump.
    SceneObject& other = Spawn("{layer: CarBody, position: [102, 1], components: [Body: {}, BoxCollider: {}]}");
    Step(5);
    EXPECT_FALSE(truck->isJumping);
    // Removed before the truck arrives, so that it cannot get in the way of the throw.
    other.Destroy();

    PutTruckAt(100, 0.8f);
    // The truck was placed at height 3, so more than 10 can only come from the throw.
    EXPECT_GT(truck->GetTransform().Position().y, 10);
    EXPECT_FALSE(truck->allowLifting);
    Run(0.4f);
    // At 1.2 s after arrival the jump is over and lifting is allowed again.
    EXPECT_TRUE(truck->allowLifting && !truck->isJumping);
}

}  // namespace
