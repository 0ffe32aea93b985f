/*
 * Drives, lifts, digs with and dresses the vehicles in the running physics. Most tests start from
 * a truck at rest on flat ground, give input as fractions of the screen or as points of the world,
 * and wait for a state with RunUntil, whose limit is what catches a truck that got stuck. Tests
 * that need another vehicle, window or landscape build on RoadFixture directly. Motor speed is
 * negative when driving to the right, and at rest the chassis stands about 3 units above the
 * ground.
 */
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/data/DataStonelay.h"
#include "truck/RoadFixture.h"
#include "truck/looks/TelescopicArm.h"
#include "truck/vehicle/CarDisguise.h"
#include "truck/vehicle/DigginWheel.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/VehicleParts.h"
#include "world/sites/CarEventTrigger.h"

using namespace engine;
using SL::Managers::DataStonelay;

namespace {

class TruckTest : public RoadFixture {
protected:
    void SetUp() override {
        AddGround();
        AddTruck("Forreuse");
    }
    Body& Chassis() const { return *car->carRigidbody2D; }
    // All three are needed: wheels on the ground, a tilt below 3 degrees, and a height that fits
    // flat ground at y 0. A truck on a slope or on top of something does not pass.
    bool StandsUpright() const {
        return car->isGrounded && std::abs(Chassis().Angle()) < 3.0f && std::abs(TruckPosition().y - 3.0f) < 0.2f;
    }
    /// A bank of earth from x 30 to 130.
    void AddDigZone() {
        // The box also reaches from y -10 to 30, so the truck can dig both below the road and well
        // above it.
        Spawn(R"({name: Earth, layer: DiggingVehicleLayer, position: [80, 10],
                  components: [BoxCollider: {size: [100, 40], trigger: true}]})");
    }
};

}  // namespace

TEST_F(TruckTest, TheScreenEdgesSetTheDrive) {
    // With lifting allowed, a finger near the truck could pick it up instead of driving it.
    car->allowLifting = false;
    // Between 0.72 and 0.82 of the width the drive grows by 0.3, and by 0.9 it is full; the left
    // side mirrors this with a minus sign. The last two cases differ on purpose: high up, the left
    // edge gives no drive while the right edge still gives all of it.
    const std::pair<Vec2, float> cases[]{
        {{0.9f, 0.6f}, 1.0f},   {{0.82f, 0.6f}, 0.8f}, {{0.72f, 0.6f}, 0.5f}, {{0.5f, 0.9f}, 0.0f},
        {{0.25f, 0.6f}, -0.5f}, {{0.1f, 0.6f}, -1.0f}, {{0.1f, 0.8f}, 0.0f},  {{0.9f, 0.9f}, 1.0f},
    };
    for (const auto& [point, drive] : cases) {
        Press(At(point.x, point.y));
        EXPECT_NEAR(car->moveDir, drive, 1e-3f) << point.x << ", " << point.y;
        Release();
        EXPECT_EQ(car->moveDir, 0.0f);
    }
}

TEST_F(TruckTest, MotorsAreCappedAndSlowedAndOnlyAFastStopSqueals) {
    // A drive of 2 gives the speed of a drive of 1, 2000; the trailer test below gets 1000 from
    // 0.5. Slowed, the motor keeps three tenths of it: 600.
    car->SetAutomaticDrive(true, 2.0f);
    Run(3.0f);
    EXPECT_EQ(car->wheelRigs[0].motor.speed, -2000.0f);
    car->isSlowed = true;
    Step();
    EXPECT_FLOAT_EQ(car->wheelRigs[1].motor.speed, -600.0f);

    car->SetAutomaticDrive(false, 0.0f);
    // The first press is at the width that gives half drive in the table above, and stopping from
    // it is silent. The second drives at full strength, and its stop squeals once.
    for (const auto& [x, squeals] : {std::pair(0.72f, 0), std::pair(0.95f, 1)}) {
        Press(At(x, 0.7f));
        Run(0.5f);
        Release();
        Run(0.5f);
        EXPECT_EQ(log.Count("Playing TruckBrake"), squeals);
    }
}

TEST_F(TruckTest, AtFullSpeedTruckAndCameraMoveEvenly) {
    Press(At(0.95f, 0.7f));
    // Long enough for speed, zoom and the camera's lead to settle, so any movement of the truck on
    // the screen afterwards is jitter.
    Run(40.0f);
    for (int frame = 0; frame < 120; ++frame) {
        const Vec2 before = PointOf(TruckPosition());
        Step();
        ASSERT_LT(glm::distance(PointOf(TruckPosition()), before), 0.1f) << "pixels";
    }
    // The zoom comes to 0.75 * 25.5 = 19.125, and the truck sits in the left quarter, which leaves
    // most of the view for the road ahead.
    EXPECT_NEAR(camera->mainCam->size, 0.75f * (22.0f + 3.5f), 0.05f);
    EXPECT_LT(PointOf(TruckPosition()).x, At(0.25f, 0).x);
}

TEST_F(TruckTest, ALiftEndsWithTheFingerOrWhenItIsForbidden) {
    Press(PointOf(TruckPosition() + Vec2(-3, 4)));
    ASSERT_TRUE(car->isLifted) << "by a finger beside it";
    Move(At(0.5f, 1.0f));
    Step(4);
    // Letting go directly and stepping once reads the throw before the fall can change it; the
    // fixture's Release would run three steps.
    Input::Release(0);
    Step();
    EXPECT_NEAR(glm::length(Chassis().Velocity()), 7.0f, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return StandsUpright(); }));
    Run(3.0f);
    // Settling may take several bumps, but the landing sounds once.
    EXPECT_EQ(log.Count("Playing TruckLand"), 1);

    Press(PointOf(TruckPosition()));
    ASSERT_TRUE(car->isLifted);
    // The truck claims to touch a tool while there is no tool information. The lift must end all
    // the same when lifting is forbidden, with the finger still down.
    car->toolInfo = nullptr;
    car->isTouchingTool = true;
    car->allowLifting = false;
    Step(2);
    EXPECT_FALSE(car->isLifted);
}

TEST_F(TruckTest, AFingerBeyondTheWindowCarriesTheTruckOnlyToItsEdge) {
    Press(PointOf(TruckPosition() + Vec2(0, 2)));
    ASSERT_TRUE(car->isLifted);
    // Four screen heights up is far outside the window. The truck stays in hand but may rise no
    // more than a unit above the top edge.
    Move(At(0.5f, 4.0f));
    Run(3.0f);
    EXPECT_TRUE(car->isLifted);
    EXPECT_LT(TruckPosition().y, camera->mainCam->ViewportToWorldPoint(Vec2(0.5f, 1.0f)).y + 1.0f);
    Input::Release(0);
}

TEST_F(TruckTest, ItGetsBackOnItsWheelsFromAnyPose) {
    // In the air, just under the surface, and far below the ground, each in twelve poses 30
    // degrees apart. StopDead takes away the movement left from the round before, so each pose
    // starts at rest.
    for (const float y : {8.0f, -1.0f, -60.0f}) {
        for (float angle = 0.0f; angle < 360.0f; angle += 30.0f) {
            Chassis().SetPosition({0.0f, y});
            Chassis().SetAngle(angle);
            car->StopDead();
            Step(2);
            EXPECT_TRUE(RunUntil([&] { return StandsUpright(); }, 12.0f)) << angle << " degrees at y " << y;
            Run(1.0f);
        }
    }
}

TEST_F(TruckTest, ItDigsAfterTheFingerBothWaysAndDrivesOnFacingRight) {
    AddDigZone();
    Press(At(0.95f, 0.4f));
    ASSERT_TRUE(RunUntil([&] { return car->isDigging; }));
    // Raising the finger in mid-dig steers the truck upwards, which shows in its height and in the
    // tilt of the chassis.
    Move(At(0.95f, 0.8f));
    ASSERT_TRUE(RunUntil([&] { return TruckPosition().y > 12.0f; }));
    EXPECT_GT(Chassis().Angle(), 10.0f);

    Release();
    Run(2.0f);
    EXPECT_LT(glm::length(Chassis().Velocity()), 0.1f) << "the earth holds it";
    Press(At(0.05f, 0.35f));
    // Digging to the left mirrors the truck. Once out on the road it must face right again and go
    // left in reverse, so the drive is -1 while the scale is back to 1.
    ASSERT_TRUE(RunUntil([&] { return car->GetTransform().LocalScale().x == -1.0f; }));
    ASSERT_TRUE(RunUntil([&] { return !car->isDigging; }));
    EXPECT_TRUE(RunUntil([&] { return StandsUpright() && car->moveDir == -1.0f; }));
    EXPECT_EQ(car->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(TruckTest, ACompanionFollowsTheTrailThroughTheEarth) {
    AddDigZone();
    // Makes the truck keep its way through the earth in followDigPositions for the companion
    // behind it. The list must be empty once the companion is out.
    car->digZoneWithPNJ = true;
    auto& companion =
        Spawn<SL::WheelJointCarMovement>("{template: VehicleBase.template, position: [-18, 4], scale: 1.3}");
    companion.SetAutomaticDrive(true, 0.7f);
    Press(At(0.95f, 0.33f));
    ASSERT_TRUE(RunUntil([&] { return companion.isDigging; }));
    EXPECT_TRUE(RunUntil([&] { return !car->isDigging; }, 20.0f));
    Release();
    EXPECT_TRUE(RunUntil([&] { return !companion.isDigging && companion.isGrounded; }, 30.0f));
    // The earth ends at x 130, so the companion has come out on the far side rather than turned
    // back.
    EXPECT_GT(companion.GetTransform().Position().x, 130.0f);
    EXPECT_TRUE(car->followDigPositions.empty());
}

TEST_F(TruckTest, ACompanionDigsWithoutTrailDigWheelsOrHinges) {
    AddDigZone();
    auto& companion = Spawn<SL::WheelJointCarMovement>("{template: VehicleBase.template, position: [20, 3]}");
    // Guards the test itself: should the template gain dig wheels or a hinge, the run below would
    // no longer show what its name says.
    ASSERT_TRUE(!companion.GetInChildren<SL::DigginWheel>() && !companion.wheelRigs[0].hinge);
    // Puts the truck past the far end of the earth, so it does not dig and leaves no trail to
    // follow.
    Chassis().SetPosition({160.0f, 3.0f});
    companion.SetAutomaticDrive(true, 0.7f);
    ASSERT_TRUE(RunUntil([&] { return companion.isDigging; }));
    EXPECT_TRUE(RunUntil([&] { return !companion.isDigging; }, 30.0f));
    EXPECT_GT(companion.GetTransform().Position().x, 130.0f);
}

TEST_F(TruckTest, ATrailersWheelIsDrivenAndItsRailKeepsToTheGround) {
    auto& tractor = Spawn<SL::WheelJointCarMovement>(R"(
template: VehicleBase.template
position: [50, 3]
components:
  - SL.WheelJointCarMovement: {remorque: ./Remorque, remorqueRails: [./Remorque/Wheel/Rail], moveDir: 0.5}
children:
  - name: Remorque
    position: [-9, 0]
    components:
      - Body: {mass: 5}
      - HingeJoint: {connectedBody: .., anchor: [4, -1]}
      - WheelJoint: {connectedBody: ./Wheel, useMotor: true}
    children:
      - template: VehicleWheel.template
        name: Wheel
        position: [0, -2.1]
        overrides: {Rail: {components: [DistanceJoint: {connectedBody: ..}]}}
)");
    Run(4.0f);
    // Half drive gives the trailer's motor half of 2000, so its wheel helps instead of being
    // dragged.
    EXPECT_NEAR(tractor.remorque->Get<WheelJoint>()->motor.speed, -1000.0f, 30.0f);
    // The trailer starts at x 41, 9 units behind its tractor, so this shows that it came along.
    EXPECT_GT(tractor.remorque->Position().x, 70.0f);
    EXPECT_NEAR(tractor.remorqueRails[0]->Position().y, 0.0f, 0.1f);
}

TEST_F(TruckTest, AMarkedTriggerMakesItUntouchable) {
    // The zone names no layer, and the test relies on that being layer 0, the one in the mask.
    // Taking the zone away must make the truck touchable again.
    car->Get<SL::SetCarInteractable>()->notInteractableTriggerMask = LayerMask::Of(0);
    SceneObject& zone = Spawn("components: [BoxCollider: {size: 30, trigger: true}]");
    Step(3);
    EXPECT_FALSE(car->isInteractable);
    zone.Destroy();
    Step(3);
    EXPECT_TRUE(car->isInteractable);
}

// Positions count from the spot at 0: to the left of it the drive is positive, to the right
// negative, so it points at the spot from both sides. Close by, the second argument sets the
// strength that is left, 0.2 at both 4 and 5. No scene is needed for this.
TEST(ParkingApproach, SlowsTowardsTheSpotFromEitherSideAndFromAnyStart) {
    const SL::ParkingApproach fromAfar{-32.0f, 1.0f}, fromItsEnd{8.0f, 1.0f};
    EXPECT_FLOAT_EQ(fromAfar.DriveAt(-32.0f, 0.2f), 1.0f);
    EXPECT_FLOAT_EQ(fromAfar.DriveAt(-12.0f, 0.2f), 0.5f);
    EXPECT_FLOAT_EQ(fromAfar.DriveAt(4.0f, 0.2f), -0.2f);
    EXPECT_FLOAT_EQ(fromItsEnd.DriveAt(5.0f, 0.2f), -0.2f);
}

TEST_F(TruckTest, ARockSiteWhoseRockIsGoneCountsAsUntouched) {
    auto& site = SceneObject::Create("Site");
    site.SetActive(false);
    car->currentEvent = &site.Add<SL::CarEventTrigger>();
    // The site says that its rock was touched, but no rock was given to it. Ending the touch must
    // still finish the start of the tool and leave the truck untouchable.
    car->currentEvent->isPelleteuseCasserRocher = car->currentEvent->isPlaced = car->currentEvent->rockTouched = true;
    Step();
    car->OnTouchEnded();
    EXPECT_TRUE(car->currentEvent->toolStartFinished);
    EXPECT_FALSE(car->isInteractable);
}

TEST_F(TruckTest, AFaultyRigIsReportedAndDrivesOnWhatItHas) {
    // The rig lists three wheels and three rails. One wheel is left out with an error, and the
    // rails are cut to the two wheels that remain, with another error. The vehicle must still
    // cover 20 units in two seconds.
    auto& wreck = Spawn<SL::WheelJointCarMovement>(R"(
template: VehicleBase.template
position: [50, 3]
components:
  - SL.WheelJointCarMovement:
      {wheels: [./BackWheel, ./FrontWheel, ./Shadow], remorque: ., remorqueRails: [., ., .], moveDir: 1}
)");
    EXPECT_TRUE(log.TakeError("is left out"));
    EXPECT_TRUE(log.TakeError("more rails"));
    EXPECT_EQ(std::pair(wreck.wheelRigs.size(), wreck.remorqueRails.size()), std::pair(2ul, 2ul));
    Run(2.0f);
    EXPECT_GT(wreck.GetTransform().Position().x, 70.0f);
}

TEST_F(TruckTest, ACostumeChangesSpritesPaletteAndSeasonalHat) {
    const Transform& hat = *car->GetTransform().Find("Body/Hat");
    // Has to be set before the first dress call, which decides whether the seasonal hat, the first
    // child, is shown.
    hat.Get<SL::CarDisguise>()->isNoel = true;
    // Dresses every part and returns the look as plain values: the hat's sprite, whether the
    // seasonal hat shows, and the packed body colour. Looks can thus be compared after the truck
    // has changed again.
    const auto dress = [&](int costume) {
        for (SL::CarDisguise* part : car->GetAllInChildren<SL::CarDisguise>()) {
            part->WearDisguise(costume);
            part->ChangeColors(costume);
        }
        return std::tuple(hat.Get<SpriteRenderer>()->Sprite().get(), hat.Child(0)->Get<Renderer>()->IsEnabled(),
                          car->bodyTransform->Get<Renderer>()->Values().GetColor("_Color1").Packed());
    };
    const auto own = dress(0), firefighter = dress(1);
    EXPECT_NE(std::get<0>(own), std::get<0>(firefighter));
    EXPECT_TRUE(std::get<1>(own) && !std::get<1>(firefighter));
    EXPECT_EQ(std::get<2>(firefighter), Color::Hex(0xF04A3E).Packed());
    // There is no costume 6: the truck keeps the firefighter's look, and the log says so.
    EXPECT_EQ(dress(6), firefighter);
    EXPECT_TRUE(log.Contains("disguise not found"));
}

TEST_F(RoadFixture, ABulldozerDroppedWithItsBladeOnAHeapTipsBackOntoItsWheels) {
    AddGround();
    AddTruck("Bulldozer");
    // Read while the truck stands at rest, because the block's place is worked out from the tip of
    // the blade. The block spans from 1.3 units behind the tip to 0.3 beyond it, and from the
    // ground to 1.8 high.
    const Bounds blade = car->toolTransform->Get<Collider>()->WorldBounds();
    // A block that will not budge, just under where the blade will come down.
    Spawn(fmt::format("{{layer: Mud, position: [{}, 0.9], components: [BoxCollider: {{size: [1.6, 1.8]}}]}}",
                      blade.max.x - 0.5f));
    // The lift clears the block, and without leftover movement the truck falls straight down onto
    // it. The assertion below makes sure that it did not simply land on its wheels.
    car->carRigidbody2D->SetPosition(TruckPosition() + Vec2(0.0f, 2.5f));
    car->StopDead();
    Run(1.0f);
    ASSERT_FALSE(car->isGrounded) << "it came down on the block";
    EXPECT_TRUE(RunUntil([&] { return car->wheelRigs.front().isGrounded; }, 5.0f));
}

TEST_F(RoadFixture, TheExcavatorsArmHoldsTogetherWhereverTheShovelGoes) {
    AddGround();
    AddTruck("Pelleteuse");
    const Transform& truck = car->GetTransform();
    const auto& arm = *truck.Find("Arm")->Get<SL::TelescopicArm>();
    constexpr float kRamLength = 6.25f;  // its picture's, from the joint it ends at
    // Does the ram, from the joint it ends at, reach back into its piece?
    const auto meets = [](const Transform& piece, const Transform& ram, float pieceLength, float ramLength) {
        const Vec3 innerEnd = ram.TransformPoint(Vec3(-ramLength, 0.0f, 0.0f));
        const float along = piece.InverseTransformPoint(innerEnd).x;
        return along < pieceLength;
    };
    // From the rest to the farthest reach and the top of the screen.
    for (const Vec2& shovel : {Vec2(7.25f, 2.25f), Vec2(1, -2), Vec2(20, -2), Vec2(20, 5), Vec2(20, 17), Vec2(7, 22)}) {
        // Places the shovel by hand; the step after it lets the arm follow before its joints are
        // measured.
        truck.Find("Pelle")->SetLocalPosition2D(shovel);
        Step();
        EXPECT_TRUE(meets(*arm.boom, *arm.boomRam, arm.boomLength, kRamLength)) << shovel.x << ", " << shovel.y;
        EXPECT_TRUE(meets(*arm.stick, *arm.stickRam, arm.stickLength, kRamLength)) << shovel.x << ", " << shovel.y;
        // The last ram must also end exactly at the shovel, otherwise the pieces could overlap and
        // the shovel still hang loose.
        EXPECT_NEAR(glm::distance(arm.stickRam->Position2D(), truck.Find("Pelle")->Position2D()), 0.0f, 1e-3f);
    }
}

TEST_F(RoadFixture, TheCameraHoldsAStoredViewAndStoresNoneWithoutATruck) {
    DataStonelay& choices = *DataStonelay::Instance();
    // Set after the fixture has made the camera, with no truck in the scene. The camera must go to
    // the stored view and stand there exactly.
    choices.cameraPos = {100, 20, -10};
    AddGround();
    Step(25);
    EXPECT_EQ(camera->GetTransform().Position(), choices.cameraPos);
    Step(2);
    camera->LoadLevel(kEmptyScene, true);
    // Without a truck there is no view worth keeping, so leaving the level resets the stored one
    // to zero.
    EXPECT_EQ(choices.cameraPos, Vec3(0.0f));
    EXPECT_TRUE(RunUntil([&] { return !camera; }));
}

TEST_F(RoadFixture, TheCameraShowsAsMuchRoadWhateverShapeTheWindowTakes) {
    // The road's start as the road scene lays it out, with the truck where it sets out from.
    Spawn("{template: RoadStart.template, position: [-42, 0]}");
    camera->camMinPos = &Spawn("{name: CamMinPos, position: [-6, 0]}");
    AddGround();
    // The width to compare with is taken in this window, so the size has to change before the
    // truck and its view are set up.
    Screen::Resize(1560, 720);
    AddTruck("Pelleteuse");
    // The camera's size is half the height it shows, so this is the width in world units. From
    // 1560x720 to 1024x768 the aspect falls from 2.17 to 1.33, and the size must grow 1.625 times
    // to make up for it.
    const auto roadShown = [&] { return 2.0f * camera->mainCam->size * Screen::Aspect(); };
    const float authored = roadShown();

    // The last size is the first one again, to show that the changes in between leave nothing
    // behind.
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(800, 480), glm::ivec2(1560, 720)}) {
        Screen::Resize(size.x, size.y);
        Run(3.0f);
        EXPECT_NEAR(roadShown(), authored, 0.05f) << size.x << "x" << size.y;
    }
    Screen::Resize(1024, 768);
    Press(At(0.02f, 0.6f));
    Run(8.0f);
    Release();
    Run(3.0f);
    EXPECT_LT(TruckPosition().x, -25.0f) << "backed up against the barrier";
    const Vec2 truck = PointOf(TruckPosition());
    EXPECT_TRUE(truck.x > 0.0f && truck.x < Screen::Size().x) << truck.x;
}
class ToddlerTest : public RoadFixture, public testing::WithParamInterface<const char*> {};

TEST_P(ToddlerTest, NoFingersGetTheTruckStuck) {
    std::string hills = "[[-3000, 0]";
    // A point every 2 units, in stretches of 200: the first half is flat, the second holds two
    // hills 10 high, with tops at 125 and 175. The curve is 0 at 100 and 200, so it joins the flat
    // parts without a step. Ramp, crate and ball stand at 40, 30 and 75, on the flat.
    for (int x = -2990; x < 3000; x += 2) {
        const float phase = Repeat(x, 200.0f);
        hills += fmt::format(", [{}, {}]", x, phase < 100.0f ? 0.0f : 5.0f - 5.0f * std::cos(phase * kPi / 25.0f));
    }
    AddGround(hills + "]");
    for (int x = -600; x < 3000; x += 200) {
        Spawn(fmt::format("{{template: JumpRamp.template, position: [{}, 0]}}", x + 40));
        Spawn(fmt::format("{{template: PropCrate.template, position: [{}, 1.3]}}", x + 30));
        Spawn(fmt::format("{{template: PropBall.template, position: [{}, 1.3]}}", x + 75));
    }
    AddTruck(GetParam());

    // The seed comes from the vehicle's name, so a failing run can be repeated with the same
    // fingers.
    RandomStream hand(static_cast<unsigned char>(GetParam()[1]));
    const auto anywhere = [&] { return At(hand.Value(), hand.Value()); };
    for (int round = 0; round < 25; ++round) {
        // About half of the rounds grab the truck itself, the others poke anywhere, and a second
        // finger joins in each time.
        Press(hand.Value() < 0.5f ? PointOf(TruckPosition()) : anywhere(), 0);
        Press(anywhere(), 1);
        for (int move = 0; move < 4; ++move) {
            Move(anywhere(), move % 2);
            Run(hand.Value());
        }
        Release(0);
        Release(1);

        // After the mess one finger in the upper right corner, which drives at full strength, must
        // bring the truck 15 units on, grounded and tilted less than 45 degrees, within ten
        // seconds.
        const float goal = TruckPosition().x + 15.0f;
        Press(At(0.97f, 0.97f));
        const auto isOnItsWay = [&] {
            return TruckPosition().x > goal && car->isGrounded && std::abs(car->carRigidbody2D->Angle()) < 45.0f;
        };
        ASSERT_TRUE(RunUntil(isOnItsWay, 10.0f)) << "round " << round;
        Release();
    }
    EXPECT_EQ(log.Count("down the"), 0) << "it never needed a rescue";
}

INSTANTIATE_TEST_SUITE_P(AllShapes, ToddlerTest,
                         testing::Values("Grumo_Minigames", "Forreuse", "Bulldozer", "Pelleteuse", "Grue"));
