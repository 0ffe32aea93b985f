/*
 * Drives the truck to work sites and plays each task with simulated fingers: digging, breaking
 * rock, drilling, taking down a wall, carrying loads and placing furniture. A test normally builds
 * the site, arrives, touches places counted from the truck, and then checks the site's state and
 * whether the truck has been set free again. The fixture keeps references to the site's root, its
 * event and its breakable rock, found before the truck exists. Some tests also record the hand of
 * the on-screen hint and replay it as a finger, to prove that copying it really completes the
 * task.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "menus/road/TutorialPlaceSpawnedObject.h"
#include "truck/RoadFixture.h"
#include "truck/vehicle/MoveCarInput.h"
#include "world/dirt/DynamicGroundMesh.h"
#include "world/props/SVGSwapColor.h"
#include "world/sites/CarEventTrigger.h"
#include "world/sites/DeleteBricks.h"
#include "world/sites/MultistateObject.h"
#include "world/zones/GrumoTriggerBehaviour.h"

#include <utility>

using namespace engine;
using namespace SL;

namespace {

class WorkSite : public RoadFixture {
protected:
    static constexpr float kSpot = 70.0f;

    /// The site comes long before the truck, as on a road that is slow to load.
    void Build(const std::string& vehicle, const std::string& siteTemplate, const std::string& more = "") {
        // The site is searched and left running for 5 seconds with no truck in the scene, so it
        // has to cope with a vehicle that turns up later. For a site without a breakable object,
        // rock stays empty.
        AddGround();
        root = &Spawn(fmt::format("{{template: {}.template, position: [{}, 0], {}}}", siteTemplate, kSpot, more));
        site = root->GetInChildren<CarEventTrigger>();
        rock = root->GetInChildren<MultistateObject>();
        Run(5.0f);
        AddTruck(vehicle);
    }
    void Arrive() {
        Press(At(0.95f, 0.6f));
        // The finger drives only until the event takes over. The tool is usable some time later,
        // and touches before that would not test the task, hence the second wait and the pause to
        // settle.
        ASSERT_TRUE(RunUntil([&] { return site->eventEnabled; }));
        Release();
        ASSERT_TRUE(RunUntil([&] { return site->toolStartFinished; }));
        Run(2.0f);
    }
    /// Holds a finger at a place counted from the truck.
    void Touch(Vec2 fromTruck, float seconds = 1.0f) {
        // The place is turned into a screen point once, when the finger goes down, so it does not
        // follow the truck or the camera afterwards.
        Press(PointOf(TruckPosition() + fromTruck));
        Run(seconds);
        Release();
    }
    static std::string Rock(const std::string& fields = "", const std::string& name = "Rocktobreak") {
        // Three sprites give the states 0, 1 and 2, so two blows show as cracks and a third breaks
        // the rock. Extra fields follow a comma and may be left empty.
        return "overrides: {" + name +
               ": {components: [SL.MultistateObject: {spritesArray: [site_clay_0, site_clay_1, " + "site_clay_2], " +
               fields + "}]}}";
    }
    /// Where the hint's hand is at each step of one round, from when it is first seen until it has faded.
    std::vector<Vec2> WatchHint() {
        const auto* hint = site->hint->Get<TutorialPlaceSpawnedObject>();
        const Renderer* hand = hint->objectToMove->Get<Renderer>();
        const auto isSeen = [&] { return hand->GetObject().IsActive() && hand->GetAlpha() > 0.0f; };
        std::vector<Vec2> path;
        // From the start of a round.
        if (!RunUntil([&] { return !isSeen(); }, 10.0f) || !RunUntil(isSeen, 10.0f)) return path;
        // One point is taken per physics step, so the number of points times the step length is
        // how long the hand was shown.
        for (; hand->GetAlpha() > 0.0f; Run(Time::kPhysicsStep)) path.push_back(hand->GetTransform().Position2D());
        return path;
    }
    /// A finger that presses where the hand appeared, moves as it moved, step by step, and lifts where it faded. It
    /// may run lower than the hand by a part of the screen's height.
    void Copy(const std::vector<Vec2>& path, float low = 0.0f) {
        // The offset is in screen pixels, not world units: 0.1 puts the finger a tenth of the
        // screen's height below the hand.
        const auto fingerAt = [&](Vec2 point) { return PointOf(point) - Vec2(0.0f, low * Screen::Size().y); };
        Press(fingerAt(path.front()));
        for (const Vec2& point : path) {
            // Points are converted as they are used, which keeps the finger right if the camera
            // moves, and one step per point keeps the hand's own speed.
            Input::Move(0, fingerAt(point));
            Step();
        }
        Release();
    }
    bool IsTruckFree() const {
        // Covers what a site takes over while it runs: movement, lifting, tool use, braking and
        // the picking up of objects. It reads nothing from the site, so it still works when the
        // site has been destroyed along with its rock.
        return !car->currentEvent && !car->isUsingTool && !car->autoMove && car->carMove->allowCarMovement &&
               car->allowLifting && car->playBrakeSounds && car->brakeTime == car->startBreakTime &&
               Touches().allowToTakeObjects;
    }

    // These become empty when their object is destroyed, and tests wait for that to learn that a
    // rock is gone.
    Ref<SceneObject> root;
    Ref<CarEventTrigger> site;
    Ref<MultistateObject> rock;
};

TEST_F(WorkSite, OnlyTheTruckStartsItAndTheDrivingFingerMovesNoTool) {
    Build("Pelleteuse", "GutterSite");
    Spawn("{template: PropCrate.template, position: [27, 2]}");
    Run(1.0f);
    // A crate falling ahead of the truck must not start the event; only the truck may.
    EXPECT_FALSE(site->eventEnabled);

    Press(At(0.95f, 0.6f));
    ASSERT_TRUE(RunUntil([&] { return TruckPosition().x > kSpot - 1.5f; }));
    EXPECT_LT(car->carRigidbody2D->Velocity().x, 8.0f);
    // The driving finger stays down on purpose, as it must neither push the truck past its place
    // nor be taken for a finger on the tool.
    Run(3.0f);
    EXPECT_NEAR(TruckPosition().x, kSpot, 1.1f);
    EXPECT_FALSE(site->toolRB->IsSimulated());
    EXPECT_FALSE(car->allowLifting);
    EXPECT_TRUE(site->hint->IsActive());
}

TEST_F(WorkSite, ParksFromExactlyWhereTheApproachWouldEnd) {
    Build("Pelleteuse", "GutterSite", "components: [BoxCollider: {enabled: false}]");
    site->carPosTransform->SetPosition({-8.0f, 3.0f, 0.0f});
    car->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    // The site's own box is switched off and the handler called directly, so the truck enters at
    // exactly this distance, 8 to the right of its place. It therefore has to back up, which is
    // why the expected direction is negative.
    static_cast<Component&>(*site).OnTriggerEnter(*car->Get<Collider>());
    Step();
    EXPECT_FLOAT_EQ(car->moveDir, -site->targetSpeedToPlace);
    EXPECT_TRUE(RunUntil([&] { return site->isPlaced; }));
}

TEST_F(WorkSite, TheShovelKeepsToItsReach) {
    Build("Pelleteuse", "WorkSite", "components: [SL.CarEventTrigger: {isPelleteuseReparerTuyau: true}]");
    Arrive();
    const std::pair<Vec2, Vec2> cases[] = {
        {{12, 6}, {12, 6}}, {{30, 5}, {20, 5}}, {{12, -8}, {12, -2}}, {{4, 1}, {7, 1}}, {{-10, 8}, {7, 1}}};
    for (const auto& [finger, shovel] : cases) {
        Touch(finger);
        EXPECT_LT(glm::distance(site->pelle->Position2D() - TruckPosition(), shovel), 0.2f) << finger.x << finger.y;
    }
}

TEST_F(WorkSite, AGutterSnapsUprightAndALastLinkOfAChainFreesTheTruck) {
    Build("Pelleteuse", "GutterSite", "components: [SL.CarEventTrigger: {goToNextEventWhenFinish: true}]");
    Arrive();
    Touch({9, 12});
    // Holding the finger high above does nothing; the gutter has to be fetched at 10, 0 and then
    // carried to 22, 4.
    EXPECT_FALSE(site->isFinished);
    Touch({10, 0});
    Touch({22, 4});
    EXPECT_TRUE(RunUntil([&] { return IsTruckFree(); }));
    // The angle is compared as a difference, so that 359.99 degrees counts as upright too.
    EXPECT_NEAR(DeltaAngle(site->goutiere2->LocalAngle(), 0.0f), 0.0f, 0.01f);
}

TEST_F(WorkSite, EachSwingOfTheShovelIsOneBlow) {
    Build("Pelleteuse", "ShovelRockSite", Rock());
    Arrive();
    for (int blows = 1; blows <= 2; ++blows) {
        // Three seconds on the rock would be time for many hits, but one touch may count only
        // once. The next blow needs a new touch.
        Touch({17, 1}, 3.0f);
        Run(1.0f);
        EXPECT_EQ(rock->currentState, blows);
    }
    Touch({17, 1});
    EXPECT_TRUE(RunUntil([&] { return IsTruckFree(); }));
    EXPECT_LT(glm::distance(site->pelle->LocalPosition(), car->restToolPosTransform->LocalPosition()), 0.1f);
}

TEST_F(WorkSite, ABlowThatLandsAfterItsFingerHasGoneLeavesTheShovelReady) {
    Build("Pelleteuse", "ShovelRockSite", Rock());
    Arrive();
    Touch({17, 1}, 0.0f);
    ASSERT_EQ(rock->currentState, 0);
    // With no finger down, this sends the shovel to the rock, so the blow lands after the touch
    // has ended.
    car->toolInfo->touchPos = rock->GetTransform().Position();  // As when several fingers come and go.
    Run(2.0f);
    Touch({17, 1});
    // Reaching 2 shows both that the late blow counted and that it did not keep the shovel from
    // striking again.
    EXPECT_EQ(rock->currentState, 2);
}

TEST_F(WorkSite, TheShovelIsReadyAgainAfterTwoFingersLeaveTheRock) {
    Build("Pelleteuse", "ShovelRockSite", Rock());
    Arrive();
    const Vec2 onRock = PointOf(rock->GetTransform().Position2D() + Vec2(0, 3));
    Press(onRock, 0);
    Press(onRock, 1);
    // Both fingers are still down when the blow lands, so their releases come afterwards, one
    // after the other.
    ASSERT_TRUE(RunUntil([&] { return rock->currentState == 1; }));
    Release(0);
    Release(1);
    Run(2.0f);
    Touch({17, 1});
    EXPECT_EQ(rock->currentState, 2);
}

TEST_F(WorkSite, ABulldozerThatIsDroppedOnLumpsCanDriveOn) {
    AddGround();
    AddTruck("Bulldozer");
    car->GetTransform().SetPosition2D({0.0f, 7.0f});
    // Eight lumps, from -6 to 8.7, lie under the whole length on which the raised bulldozer comes
    // down.
    for (float x = -6.0f; x < 10.0f; x += 2.1f)
        Spawn(fmt::format("{{template: MudLump.template, position: [{}, 0.82]}}", x));
    Run(3.0f);
    Press(At(0.95f, 0.6f));
    EXPECT_TRUE(RunUntil([&] { return TruckPosition().x > 20.0f; }));
}

TEST_F(WorkSite, ARockThatWantsSpeedIgnoresASlowShovel) {
    Build("Pelleteuse", "ShovelRockSite", Rock("useVelocityToBreak: true, minDistanceTravelledToBreak: 60"));
    Arrive();
    Touch({7, 4});
    Press(PointOf(TruckPosition() + Vec2(7, 1)));
    // Creeps towards the rock in steps of 0.05. Checking that the rock was touched matters,
    // because otherwise a shovel that never arrived would pass as well.
    for (float x = 7.0f; x < 13.0f; x += 0.05f) Move(PointOf(TruckPosition() + Vec2(x, 1)));
    EXPECT_TRUE(site->rockTouched);
    EXPECT_EQ(rock->currentState, 0);
    Release();
    Touch({2, 8});
    // From 2, 8 the shovel has a long way to the rock and arrives fast enough to crack it.
    Touch({17, 1});
    EXPECT_EQ(rock->currentState, 1);
}

TEST_F(WorkSite, TheDrillWorksOnlyUnderAFinger) {
    Build("Forreuse", "DrillRockSite", Rock());
    Arrive();
    Press(At(0.6f, 0.5f));
    ASSERT_TRUE(RunUntil([&] { return rock->currentState == 1; }));
    Release();
    // If the drill went on without a finger, 6 seconds would be enough for the remaining cracks.
    // The body also has to swing back to level.
    Run(6.0f);
    EXPECT_FALSE(site->isFinished);
    EXPECT_NEAR(TruckPosition().x, kSpot, 1.1f);
    EXPECT_NEAR(DeltaAngle(car->bodyTransform->LocalAngle(), 0.0f), 0.0f, 0.01f);
}

// A child copies what the hand does: here it must rest on the rock for as long as the drill needs to crack it.
TEST_F(WorkSite, TheDrillsHintIsAPressThatStaysOnTheRock) {
    Build("Forreuse", "DrillRockSite", Rock("isIncrementingWithChrono: true, chronoMax: 1.5"));
    Arrive();
    const std::vector<Vec2> path = WatchHint();
    ASSERT_FALSE(path.empty());
    const Vec2 pressed = path.front();
    // Any drift of the hand would teach a drag instead of a press.
    for (const Vec2& point : path) EXPECT_LT(glm::distance(point, pressed), 0.01f);
    const float seconds = static_cast<float>(path.size()) * Time::kPhysicsStep;
    const auto rockBounds = rock->GetInChildren<Collider>()->WorldBounds();
    // The hand's point is flat, so it borrows the depth of the rock's centre; otherwise the box
    // test could fail on depth alone.
    EXPECT_TRUE(rockBounds.Contains(WithZ(pressed, rockBounds.Center().z)));
    EXPECT_GT(seconds, rock->chronoMax);

    Press(PointOf(pressed));
    // Holds a finger for just as long as the hint showed, proving that an exact copy cracks the
    // rock.
    Run(seconds);
    Release();
    EXPECT_GE(rock->currentState, 1);
}

// Here the hand must lift each load from the pile high over the companion's bed, where the shovel tips it: at the bed's
// height the arm cannot reach past the pile. A child's finger strays below the hand, so it must pour with room to
// spare.
TEST_F(WorkSite, TheDigsHintLiftsTheShovelHighOverTheBedWithRoomToSpare) {
    constexpr int kMostCopies = 12;
    constexpr float kStray = 0.1f;  ///< Below the hand, in screen heights.
    Spawn("template: Companions.template");
    Build("Pelleteuse", "ShovelDigSite");
    Arrive();
    // The task needs a companion to load, and without one the replay below would prove nothing.
    ASSERT_TRUE(site->pnjCar);
    const std::vector<Vec2> path = WatchHint();
    ASSERT_FALSE(path.empty());
    // Each copy carries at most one load, and the loop ends as soon as the site is done. The state
    // moves on twice per load, hence the halving in the message.
    for (int copy = 0; copy < kMostCopies && !site->isFinished; ++copy) {
        Copy(path, kStray);
        Run(1.0f);
    }
    EXPECT_TRUE(site->isFinished) << "loads tipped: " << site->eventState / 2;
}

// The parameter is the text of extra fields for the rock, so each case is one way for it to
// disappear.
class BrokenRock : public WorkSite, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenRock, GoesAndFreesTheTruck) {
    Build("Forreuse", "DrillRockSite", Rock(GetParam()));
    Arrive();
    Press(At(0.6f, 0.5f));
    // The finger stays down through all the cracks until the rock's object is gone, whichever way
    // it goes. Only then is the truck expected to be released.
    ASSERT_TRUE(RunUntil([&] { return !rock; }, 15.0f));
    Release();
    EXPECT_TRUE(RunUntil([&] { return IsTruckFree(); }, 4.0f));
}

INSTANTIATE_TEST_SUITE_P(WorkSite, BrokenRock,
                         testing::Values("destroyParticles: ClayBurst.template, destroyEventObject: true",
                                         "destroyEventObject: true", "animateDestroy: false",
                                         "animateDestroy: false, destroyEventObject: true",
                                         "shakeRockWhenItExplodes: false"));

TEST_F(WorkSite, ARoadblockEndsItsZoneWhenItBursts) {
    Build("Bulldozer", "Roadblock", Rock("", "Obstacle"));
    Press(At(0.95f, 0.6f));
    ASSERT_TRUE(RunUntil([&] { return rock->currentState == 1; }));
    EXPECT_TRUE(car->isSlowed);
    // The cracked obstacle must still hold the truck back before its place. The finger is never
    // lifted, so the truck drives on by itself once the zone has ended.
    EXPECT_LT(TruckPosition().x, kSpot);
    ASSERT_TRUE(RunUntil([&] { return !rock; }));
    EXPECT_TRUE(root->GetInChildren<GrumoTriggerBehaviour>()->disabledBecauseFinished);
    EXPECT_TRUE(RunUntil([&] { return !car->isSlowed && TruckPosition().x > kSpot + 30.0f; }));
}

TEST_F(WorkSite, AWallStandsUntilSevenBricksAreLeft) {
    Build("Grue", "BrickWallSite");
    Arrive();
    Touch({4, 10}, 3.0f);
    const Transform& wall = *site->GetTransform().Find("Briques");
    // Reaching up beside the wall for 3 seconds must not set a single brick loose.
    for (const DeleteBricks* brick : wall.GetAllInChildren<DeleteBricks>()) EXPECT_FALSE(brick->activatedB);

    // The count is read again on each pass while the index climbs, so this relies on bricks
    // staying children of the wall until they have fallen away. Eight are left, one more than the
    // number at which the wall gives in.
    for (int i = 0; i < wall.ChildCount() - 8; ++i) wall.Child(i)->Get<DeleteBricks>()->KillWithJump();
    Run(6.0f);
    EXPECT_EQ(wall.ChildCount(), 8);
    EXPECT_FALSE(site->isFinished);
    // The eighth brick leaves seven, and then the rest must go as well without being touched.
    wall.Child(0)->Get<DeleteBricks>()->KillWithJump();
    EXPECT_TRUE(RunUntil([&] { return IsTruckFree() && wall.ChildCount() == 0; }));
}

class LowClaw : public WorkSite, public testing::WithParamInterface<const char*> {};

TEST_P(LowClaw, ReachesTheRoadButNotTheEarthBelowIt) {
    // As the roads draw them, from the ground line that the wheels stand on.
    constexpr float kRoadTop = 0.6f;
    constexpr float kEarthTop = -2.05f;
    Spawn("template: Companions.template");
    Build("Grue", GetParam());
    Arrive();
    // Starts at the road's top, so the check for below 0 can only pass if the claw really came
    // down.
    float lowest = kRoadTop;
    // The finger is far below the road each time: behind the truck, close to it, in front and
    // beyond reach.
    for (const float x : {-10.0f, 2.0f, 12.0f, 40.0f}) {
        Press(PointOf(TruckPosition() + Vec2(x, -20.0f)));
        for (int step = 0; step < 120; ++step) {
            Step();
            // Looks at every drawn part of the claw on every step, since the lowest point may be
            // reached only in passing.
            for (const Renderer* look : site->pince->GetAllInChildren<Renderer>()) {
                lowest = std::min(lowest, look->WorldBounds().min.y);
            }
        }
        Release();
    }
    EXPECT_LT(lowest, 0.0f) << "down onto the road";
    EXPECT_GT(lowest, kEarthTop) << "but not through it";
}

INSTANTIATE_TEST_SUITE_P(WorkSite, LowClaw, testing::Values("BrickWallSite", "ClawDigSite"));

// As a person copies the hand: pressing on the road at the foot of the pile rather than on the hand's fingertip, and
// letting go as soon as the claw hangs over the companion's bed, lower than the hand goes.
TEST_F(WorkSite, EachLoadThatTheClawCarriesOverTheBedDropsAndTheEmptyClawComesBackForMore) {
    constexpr int kLoads = 4;
    constexpr Vec2 kFootOfPile{14.5f, -0.5f};
    constexpr Vec2 kOverTheBed{2.5f, 3.4f};  ///< From the bed's origin: its side's top is lower by half.
    Spawn("template: Companions.template");
    Build("Grue", "ClawDigSite");
    Arrive();
    ASSERT_TRUE(site->pnjCar);
    const Transform& bed = site->pnjCar->GetInChildren<DynamicGroundMesh>()->GetTransform();
    for (int load = 0; load < kLoads && !site->isFinished; ++load) {
        Press(PointOf(site->GetTransform().Position2D() + kFootOfPile));
        EXPECT_TRUE(RunUntil([&] { return site->IsLoaded(); }, 3.0f)) << "load " << load;
        // Starts from where the finger really is, so the first move is not a jump that could shake
        // the load loose.
        const Vec2 from = Input::Touches().front().position;
        const Vec2 to = PointOf(bed.Position2D() + kOverTheBed);
        for (int step = 1; step <= 60; ++step) Move(Lerp(from, to, static_cast<float>(step) / 60.0f));
        Release();
        Run(1.5f);
        // The next round presses at the pile again and expects a new load, which fails if the
        // empty claw does not come back.
        EXPECT_FALSE(site->IsLoaded()) << "load " << load;
    }
    EXPECT_TRUE(site->isFinished) << "loads dropped: " << site->eventState / 2;
}

TEST_F(WorkSite, ALooseBrickFliesBehindTheCompanionAndFallsBehindTheRoad) {
    Build("Grue", "BrickWallSite");
    // Pairs compare by layer first and by order within the layer only when the layers are equal,
    // like the drawing itself.
    const auto sortKey = [](const Renderer& look) { return std::pair(look.SortingLayerRank(), look.SortingOrder()); };
    const auto& road = Spawn<Renderer>("{template: RoadGround.template, position: [-400, 0]}");
    const auto& companion = *Spawn("{template: Trondo.template, position: [-400, 10]}").GetTransform().Find("Body");
    const Ref<DeleteBricks> brick = site->GetTransform().Find("Briques")->Child(0)->Get<DeleteBricks>();
    // Read anew at each use, because the brick changes its sorting during the flight.
    const auto brickKey = [&] { return sortKey(*brick->Get<Renderer>()); };
    EXPECT_GT(brickKey(), sortKey(road));

    brick->KillWithJump();
    Run(0.2f);
    EXPECT_GT(brickKey(), sortKey(road)) << "rising in front of the road";
    EXPECT_LT(brickKey(), sortKey(*companion.Get<Renderer>()));
    // The brick may be destroyed while falling, so it is checked before its position is read; the
    // wait then fails instead of reading a missing object.
    ASSERT_TRUE(RunUntil([&] { return brick && brick->GetTransform().Position().y < 0.0f; }));
    EXPECT_LT(brickKey(), sortKey(road));
}

TEST_F(WorkSite, FurnitureColoursTheHouseAndTheChainKeepsTheTruck) {
    Build("Grue", "HomeSite");
    Arrive();
    // Gives the furniture colour 3 before it is placed, so that the house can only have got that
    // index from it.
    site->objectToPlace->Get<SVGSwapColor>()->UpdateColors(3, false);
    EXPECT_EQ(site->eventState, 0);
    Touch({9, 1});
    EXPECT_EQ(site->eventState, 1);
    Touch({25, 1});
    ASSERT_TRUE(site->isFinished);
    EXPECT_EQ(site->objectToChange->Get<SVGSwapColor>()->currentIndex, 3);
    // The wait is meant to run out: for 4 seconds the next event of the chain must keep the truck
    // from driving.
    EXPECT_FALSE(RunUntil([&] { return car->carMove->allowCarMovement; }, 4.0f));
    EXPECT_EQ(car->currentEvent->Name(), "Upstairs");
    EXPECT_LT(glm::distance(site->objectToPlace->Position(), site->bumpFeedbackTransform2->Position()), 0.01f);
}

TEST_F(WorkSite, StoppedEarlyItPutsTheFurnitureDownAndCanStartAgain) {
    Build("Grue", "FurnitureSite",
          "overrides: {ObjectToPlace: {position: [10, 1]}, targetPointille: {position: [25, 1]}}");
    Arrive();
    Touch({10, 0});
    camera->ToolMode();
    ASSERT_TRUE(RunUntil([&] { return !car->currentEvent; }));
    EXPECT_EQ(site->eventState, 0);
    // The furniture was fetched at 10 and is put down at 8, so it neither returns to its start nor
    // stays in the claw.
    EXPECT_NEAR(site->objectToPlace->Position().x, kSpot + 8.0f, 0.01f);

    Press(At(0.05f, 0.6f));
    // The truck has to leave the site completely before it can enter again and set off a new
    // start.
    ASSERT_TRUE(RunUntil([&] { return TruckPosition().x < 0.0f; }));
    Release();
    Press(At(0.95f, 0.6f));
    EXPECT_TRUE(RunUntil([&] { return site->isPlaced; }, 20.0f));
}

class BareSite : public WorkSite, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BareSite, SkipsThePartsItLacks) {
    const auto [vehicle, task] = GetParam();
    Build(vehicle, "WorkSite", fmt::format("components: [SL.CarEventTrigger: {{{}: true}}]", task));
    Arrive();
    // Pretends that the first stage is done, so that the later stage runs too although the parts
    // it works with are not there.
    site->eventState = 1;
    Touch({12, 6});
    camera->ToolMode();
    EXPECT_TRUE(RunUntil([&] { return IsTruckFree(); }));
}

INSTANTIATE_TEST_SUITE_P(WorkSite, BareSite,
                         testing::Values(std::pair("Pelleteuse", "isPelleteuseCreuse"),
                                         std::pair("Pelleteuse", "isPelleteuseCasserRocher"),
                                         std::pair("Grue", "isGrueCreuse"), std::pair("Grue", "isGruePlacerMeuble"),
                                         std::pair("Grue", "isGrueCasserMur"),
                                         std::pair("Forreuse", "isForreuseCasserRocher")));

}  // namespace
