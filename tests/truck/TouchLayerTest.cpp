/*
 * Checks who gets a finger: an object in the world, the truck, a button or nobody. Presses go
 * through the fixture's helpers, which step the game until the touch manager has its record; the
 * tests then compare that record with the calls the objects received. A record is free until an
 * owner claims it, and may be handed on. The gate is reached through static calls and decides
 * whether new touches may reach colliders at all.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "truck/RoadFixture.h"
#include "truck/props/Physicstouch.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "truck/touch/DesactivateInteractableOnScreenLimits.h"

using namespace engine;
using namespace SL::Interfaces::BVTouchInfo;
using Gate = SL::Managers::BlockingCanvasStonelayManager;

namespace {

// Counts the callbacks it gets, so a test can tell a touch that was announced twice from one that
// was held or ended.
struct Pad : Component, SL::Interfaces::IInteractable {
    int begun = 0, held = 0, ended = 0;
    void OnTouchBegan() override { ++begun; }
    void OnTouchFixedUpdate() override { ++held; }
    void OnTouchEnded() override { ++ended; }
};

class TouchLayerTest : public RoadFixture {
protected:
    // The collider reaches 2 units to each side of the position, so presses 1 unit off the centre
    // hit it. Pads at the same x and y are told apart by z, the smallest being in front.
    Pad& AddPad(Vec3 position) {
        SceneObject& object = Spawn("{name: Pad, components: [BoxCollider: {size: 4, trigger: true}]}");
        object.GetTransform().SetPosition(position);
        return object.Add<Pad>();
    }
    // The truck comes first, at the origin, and the crate gets a second to settle on the ground
    // before a test touches it.
    SL::Physicstouch& AddCrate() {
        AddGround();
        AddTruck();
        auto& crate = Spawn<SL::Physicstouch>("{template: PropCrate.template, position: [12, 1.3]}");
        Run(1.0f);
        return crate;
    }
};

}  // namespace

TEST_F(TouchLayerTest, TheFrontmostWillingObjectOwnsTheTouchFromStartToEnd) {
    Pad &back = AddPad({0, 0, 2}), &middle = AddPad({0, 0, 1}), &front = AddPad({0, 0, 0});
    // The front pad refuses, so the touch falls to the next one behind it and goes no further.
    front.isInteractable = false;
    Press(PointOf({1, 1}));
    EXPECT_EQ(middle.held, 1) << "not in the step right after the touch was listed";
    EXPECT_NEAR(GetCurrentTouchPosition(&middle).x, 1.0f, 1e-3f);

    Press(PointOf({-1, -1}), 1);
    EXPECT_EQ(Touches().NumberOfTouches(), 1) << "one record for each collider";
    Release(1);
    Release(0);
    // Both fingers were announced to the middle pad, hence 2 begun, but they shared one record,
    // hence a single end.
    EXPECT_EQ(std::tuple(front.begun, middle.begun, back.begun, middle.ended), std::tuple(0, 2, 0, 1));
    EXPECT_EQ(GetCurrentTouchID(middle.GetTransform()), -1);
}

TEST_F(TouchLayerTest, OutsideItsBandAnObjectLeavesTheTouchFree) {
    Pad& pad = AddPad({25, 0, 0});
    pad.GetObject().Add<SL::DesactivateInteractableOnScreenLimits>();
    Press(PointOf({25, 0}));
    EXPECT_EQ(pad.begun, 0);
    // The touch is still listed, without an owner, so something else may claim it.
    EXPECT_FALSE(Touches().currentTouches.at(0)->isUsingTouch);
}

TEST_F(TouchLayerTest, FreeTouchesAreClaimedInOrderAndHandedOn) {
    Pad &first = AddPad({0, 0, 0}), &second = AddPad({30, 0, 0});
    Press(PointOf({8, 0}), 0);
    Press(PointOf({4, 0}), 1);
    // The fingers are 8 and 4 units from the first pad, so a reach of 3.9 just misses the nearer
    // one.
    EXPECT_FALSE(AssignTouchAccordingToDistance(first.GetTransform(), 3.9f, true, true));
    Touches().currentTouches[0]->isMovingCar = true;
    // Touch 0 is listed first and lies within 9, but it is marked as moving the car, so this claim
    // goes to touch 1. The later claim, with its flags the other way round, gets touch 0 in spite
    // of the mark.
    EXPECT_EQ(AssignTouchAccordingToDistance(first.GetTransform(), 9, true, false)->touchID, 1);
    EXPECT_TRUE(ForceTouchEnd(first.GetTransform(), false));
    EXPECT_EQ(AssignTouchAccordingToDistance(first.GetTransform(), 9, false, true)->touchID, 0);

    // Handing on to nobody must fail and leave the touch with its owner: the first pad has seen
    // one start and no end. A real heir then brings it that end.
    EXPECT_FALSE(AssignTouchToNewInteractable(first.GetTransform(), nullptr, true));
    EXPECT_EQ(std::pair(first.begun, first.ended), std::pair(1, 0));
    EXPECT_EQ(AssignTouchToNewInteractable(first.GetTransform(), &second, true)->touchID, 0);
    EXPECT_EQ(std::pair(first.ended, second.begun), std::pair(1, 1));
}

TEST_F(TouchLayerTest, ASceneChangeEndsATouchWhoseOwnerItDestroyed) {
    AddPad({0, 0, 0});
    Press(PointOf({1, 1}));
    // Holding the record itself lets the test read it after the manager's list has let go of it.
    const SL::TouchInfoPtr touch = Touches().currentTouches.at(0);
    SwitchTo(kEmptyScene);
    EXPECT_FALSE(touch->isUsingTouch);
    EXPECT_EQ(Touches().NumberOfTouches(), 0);
}

TEST_F(TouchLayerTest, TheGateIsShutOnlyByAPanelThatIsActiveAndBlocks) {
    // Panels are registered through static calls, so the test starts by clearing whatever is
    // there.
    Gate::RemoveAllPanels();
    auto& panel = Spawn<CanvasGroup>();
    Gate::AddPanel(&panel);
    EXPECT_FALSE(Gate::ColliderIsAllowed());
    panel.blocksTouches = false;
    EXPECT_TRUE(Gate::ColliderIsAllowed());
    panel.blocksTouches = true;
    panel.GetObject().Destroy();
    // The panel is still registered, but once its destruction has gone through it must no longer
    // count.
    Step();
    EXPECT_TRUE(Gate::ColliderIsAllowed());

    // This shuts the gate without any panel, and a change of scene opens it again.
    Gate::BlockColliders();
    EXPECT_FALSE(Gate::ColliderIsAllowed());
    EXPECT_TRUE(log.TakeError("Colliders not allowed!"));
    SwitchTo(kEmptyScene);
    EXPECT_TRUE(Gate::ColliderIsAllowed());
}

TEST_F(TouchLayerTest, APropIsPickedUpFromBesideAndThrownAtALimitedSpeed) {
    SL::Physicstouch& crate = AddCrate();
    const auto& sleeper = Spawn<SL::Physicstouch>("{template: PropCrate.template, position: [70, 5]}");
    // The finger lands 1.8 units to the left of the crate's centre, at x 12, and still picks it
    // up.
    Press(PointOf({10.2f, 1.5f}));
    ASSERT_TRUE(crate.isLifted);
    Move(At(1.0f, 1.0f));
    Step(3);
    // The plain release and a single step are used because the fixture's Release runs three steps,
    // in which the flight could change the speed before it is read.
    Input::Release(0);
    Step();
    EXPECT_NEAR(glm::length(crate.Get<Body>()->Velocity()), 40.0f, 0.1f);
    EXPECT_FALSE(sleeper.hasBeenActivated);

    // The reference to the crate is of no use once the crate is destroyed; a Ref turns empty
    // instead. The press at the left edge drives the truck away from it.
    const Ref thrown = &crate;
    Press(At(0.05f, 0.6f));
    EXPECT_TRUE(RunUntil([&] { return !thrown; }));
}

TEST_F(TouchLayerTest, APropGivesItsTouchToTheTruckWhenASiteStarts) {
    SL::Physicstouch& crate = AddCrate();
    Press(PointOf({12, 1.3f}));
    // Forbidding objects in mid-touch must drop the crate within one step, while the same finger
    // passes to the truck.
    Touches().allowToTakeObjects = false;
    Step();
    EXPECT_FALSE(crate.isLifted);
    EXPECT_TRUE(GetCurrentInfo(car));
}

TEST_F(TouchLayerTest, UnderAnOpenPanelANewFingerTouchesNothingInTheWorld) {
    Pad& pad = AddPad({0, 0, 0});
    Press(PointOf({1, 1}));
    auto& panel = Spawn<CanvasGroup>();
    Gate::AddPanel(&panel);
    Step(2);
    EXPECT_GT(pad.held, 0) << "a touch that began before the panel opened goes on";

    Press(PointOf({-1, -1}), 1);
    // This finger is on no pad, so it would have become a free record had the panel not been open.
    Press(PointOf({20, 5}), 2);
    EXPECT_EQ(pad.begun, 1);
    EXPECT_EQ(Touches().NumberOfTouches(), 1) << "neither an owned nor a free record for the new fingers";
    Release(2);
    Release(1);
    Release(0);
    EXPECT_EQ(pad.ended, 1);

    panel.GetObject().SetActive(false);
    Press(PointOf({1, 1}));
    EXPECT_EQ(pad.begun, 2);
}

TEST_F(TouchLayerTest, AFingerOnAButtonTouchesNothingInTheWorldWhateverLiesBehind) {
    // The button covers the left half of the screen. The pad sits at the centre, so its left half
    // lies behind the button and its right half is open: a press 1 unit left must miss it and one
    // 1 unit right must reach it.
    Spawn("{components: [Canvas], children: [{components: [UiRect: {anchor: [0, 0, 0.5, 1]}, Image, Button]}]}");
    const Vec2 middle = camera->mainCam->ScreenToWorldPoint(At(0.5f, 0.5f));
    Pad& pad = AddPad({middle, 0});
    Press(PointOf(middle - Vec2(1, 0)));
    Press(PointOf(middle - Vec2(20, 0)), 1);
    EXPECT_EQ(pad.begun, 0);
    EXPECT_EQ(Touches().NumberOfTouches(), 0) << "nor a free record, which would drive the truck";
    Release(1);
    Release(0);

    Press(PointOf(middle + Vec2(1, 0)));
    EXPECT_EQ(pad.begun, 1) << "the pad's part beside the button";
}
