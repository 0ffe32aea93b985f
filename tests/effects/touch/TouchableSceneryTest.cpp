/*
 * Places touchable scenery on a road with a truck, presses on it or launches it directly, and
 * checks both its performance and its hold on the truck. The link between the two is the truck's
 * allowCarMovement flag: a touched object clears it and gives it back when it has finished or lost
 * the touch. Places are given as fractions of the screen width, because the same press drives the
 * truck when it lands near the edge. The last tests leave the road behind and call the handlers
 * for drags and taps themselves.
 */
#include "effects/touch/Animationtouch.h"
#include "effects/touch/DraggableObject.h"
#include "effects/touch/PlaySkeletonAnimationOnClicked.h"
#include "effects/touch/TriggerSkeletonAnimationSL.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "truck/RoadFixture.h"
#include "truck/touch/TouchManagerSL.h"
#include "truck/vehicle/MoveCarInput.h"

using namespace engine;

namespace {

class TouchableScenery : public RoadFixture {
protected:
    TouchableScenery() {
        AddGround();
        AddTruck();
    }

    SL::Animationtouch& AddCow(const std::string& fields = {}) {
        auto& cow = Spawn<SL::Animationtouch>("{template: SceneryCow.template, components: [SL.Animationtouch: {" +
                                              fields + "}]}");
        PlaceAt(cow, 0.7f);
        return cow;
    }
    // Takes only x from the camera and puts the object at height 0. The frames afterwards let its
    // components notice the new place before a test looks at them.
    void PlaceAt(const Component& thing, float screenX) {
        thing.GetTransform().SetPosition2D({camera->mainCam->ScreenToWorldPoint(At(screenX, 0.0f)).x, 0.0f});
        Step(4);
    }
    // Aims 3 units above the origin, so that the press lands on the object's body and not at its
    // foot.
    Vec2 PointOn(const Component& thing) const { return PointOf(thing.GetTransform().Position2D() + Vec2(0, 3)); }
};

TEST_F(TouchableScenery, HoldsTheTruckUntilItHasPerformedUnlessTheTripIsEnding) {
    SL::Animationtouch& cow = AddCow();
    for (const bool isInEnding : {false, true}) {
        // During an ending the truck must stay held even after the performance, so the flag is
        // expected to be the opposite of isInEnding. The finger is still down at that check: it is
        // the finished animation that frees the truck, not the release.
        car->carMove->isInEnding = isInEnding;
        Press(PointOn(cow));
        EXPECT_FALSE(car->carMove->allowCarMovement);
        ASSERT_TRUE(RunUntil([&] { return !cow.IsAnimBlocked(); }));
        EXPECT_EQ(car->carMove->allowCarMovement, !isInEnding);
        Release();
    }
}

TEST_F(TouchableScenery, LetsTheTruckGoWhenItLosesTheTouchWhileHoldingIt) {
    auto& touches = *FindFirst<SL::Managers::TouchManagerSL>();
    const std::function<void(SL::Animationtouch&)> losses[] = {
        [](SL::Animationtouch& cow) { cow.GetObject().Destroy(); },
        [&](SL::Animationtouch&) { touches.allowTouch = false; },
    };
    for (const auto& lose : losses) {
        SL::Animationtouch& cow = AddCow("touchLooping: true");
        Press(PointOn(cow));
        // Unless the truck is held at this point, the check after the loss would prove nothing.
        ASSERT_FALSE(car->carMove->allowCarMovement);
        lose(cow);
        Step(2);
        EXPECT_TRUE(car->carMove->allowCarMovement);
        // Touches have to be allowed again before the next round or the end of the test, as one of
        // the losses turns them off.
        touches.allowTouch = true;
        Release();
        Step(2);
    }
}

TEST_F(TouchableScenery, NeverLetsATruckDriveThatWasNotAllowedTo) {
    SL::Animationtouch& cow = AddCow();
    // The hold may give back only what it took. The truck was already forbidden to move before the
    // touch, so neither the end of the performance nor the release may allow it.
    car->carMove->allowCarMovement = false;
    Press(PointOn(cow));
    ASSERT_TRUE(RunUntil([&] { return !cow.IsAnimBlocked(); }));
    Release();
    Step(2);
    EXPECT_FALSE(car->carMove->allowCarMovement);
}

TEST_F(TouchableScenery, LeavesAFingerAtTheEdgeToDrive) {
    SL::Animationtouch& cow = AddCow();
    // At 0.9 of the width the press belongs to the pedals, whereas at 0.7, where AddCow puts the
    // cow, it would start the animation.
    PlaceAt(cow, 0.9f);
    Press(PointOn(cow));
    Run(0.5f);
    EXPECT_FALSE(cow.IsAnimBlocked());
    EXPECT_GT(TruckPosition().x, 0.5f);
}

TEST_F(TouchableScenery, FinishesOnceForEachOfTwoTouchesInARow) {
    // An idle interval of 99 s keeps idle animations from cutting in while the finishes are
    // counted.
    SL::Animationtouch& cow = AddCow("idleAnimFrequencyMin: 99, idleAnimFrequencyMax: 99");
    cow.LaunchTouchAnim();
    Run(2.0f);
    cow.LaunchTouchAnim();
    int finishes = 0;
    // A finished performance shows up as one log line with this filter. Only the second
    // performance is counted, so a handler left over from the first would raise the total to 2.
    const Log::Sink before = Log::SetSink([&](const Log::Line& line) { finishes += line.filter == "NotImplemented"; });
    Run(2.0f);
    // The sink refers to a local variable and has to be taken out before that goes out of scope.
    Log::SetSink(before);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TouchableScenery, PerformsByItselfOnceForEachStayInTheMiddle) {
    SL::Animationtouch& cow = AddCow("touchRunAtScreen: true");
    EXPECT_TRUE(cow.IsAnimBlocked());
    Run(2.0f);
    EXPECT_FALSE(cow.IsAnimBlocked());
    // The middle ends somewhere between 0.79 and 0.81 of the width. Staying inside does not start
    // a second performance; leaving and coming back does.
    PlaceAt(cow, 0.81f);
    EXPECT_FALSE(cow.IsAnimBlocked());
    PlaceAt(cow, 0.79f);
    EXPECT_TRUE(cow.IsAnimBlocked());
}

TEST_F(TouchableScenery, MovesAwayAndGoesEvenWithoutAColliderOrATarget) {
    for (const bool hasTarget : {true, false}) {
        const Ref prop = &Spawn<SL::Animationtouch>(fmt::format(R"(
components:
  - SkeletonAnimation: {{skeleton: scenery_cow}}
  - SL.Animationtouch: {{touchAnimationName: touch, moveAtTouch: true, destroyAfterTouch: true}}
children: [{{name: {}, position: [8, 0]}}])",
                                                                hasTarget ? "moveTransform" : "Other"));
        Step();
        prop->LaunchTouchAnim();
        Run(0.5f);
        // Half a second covers half of the 8 units to the child named moveTransform. Without such
        // a child the prop stays at 0, yet it must still perform and be destroyed.
        EXPECT_NEAR(prop->GetTransform().Position().x, hasTarget ? 4.0f : 0.0f, 0.2f);
        EXPECT_TRUE(RunUntil([&] { return !prop; }));
    }
}

TEST_F(TouchableScenery, ABuildingSkipsItsGreetingForATruckThatStartsBesideIt) {
    // The two distances lie on either side of a limit near 10 units: at 9.9 the building stays
    // idle, at 10.1 it greets. In neither case may it go on waiting for the truck.
    for (const auto& [distance, animation] : {std::pair(9.9f, "idle"), std::pair(10.1f, "greet")}) {
        auto& building = Spawn<SL::TriggerSkeletonAnimationSL>(
            fmt::format("{{template: GreetingBarn.template, position: [{}, 0]}}", TruckPosition().x + distance));
        Step(5);
        EXPECT_EQ(building.skeletonAnimation->CurrentAnimation(), animation);
        EXPECT_FALSE(building.IsWaiting());
    }
}

TEST_F(TouchableScenery, WheelsSprayOnlyWhileTheyRollThroughAPuddle) {
    const auto& spray = Spawn<ParticleEmitter>("{template: MudPuddle.template, position: [40, 0]}");
    Press(At(0.95f, 0.5f));
    ASSERT_TRUE(RunUntil([&] { return spray.ParticleCount() > 5; }));
    EXPECT_NEAR(TruckPosition().x, 40.0f, 15.0f);
    Release();
    // Once the truck is no longer driven, the particles already in the air die out and no new ones
    // may follow.
    EXPECT_TRUE(RunUntil([&] { return spray.ParticleCount() == 0; }));
}

TEST_F(TouchableScenery, AThrowTakesTheFingersVelocityAndABodyIfNeedBe) {
    auto& prop = Spawn<DraggableObject>("components: [DraggableObject: {addForceOnTouchEnd: true}]");
    // A finger speed of one screen height per second, in pixels, must become one visible world
    // height per second. The object was spawned without a Body, so the throw has to add one.
    prop.OnDragEnded(0.0f, Screen::Size().y);
    const Body* body = prop.Get<Body>();
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->Velocity().y, camera->mainCam->VisibleRect().Size().y, 0.01f);
    EXPECT_EQ(body->GravityScale(), 2.5f);
    // The spin may vary, and anything from 400 to 1000 is accepted.
    EXPECT_NEAR(body->AngularVelocity(), 700.0f, 300.0f);
}

// Without any manager, so also without sound.
using TappedCharacter = EngineFixture;

TEST_F(TappedCharacter, EndsAsItsFieldsSay) {
    struct Case {
        const char* fields;
        const char* restsIn;
        int performances;
    };
    // Three taps are made: one at rest, one during the performance and one after it. The second is
    // never heard, so 2 means that the third was accepted and 1 that it was not, be it for the
    // different resting animation or because the object is inactive.
    for (const auto& [fields, restsIn, performances] : {
             Case{"soundPitch: 2", "idle", 2},
             Case{"afterTouchidleAnimationName: None", "idle", 2},
             Case{"resetAfterAnimation: false", "touch", 2},
             Case{"afterTouchidleAnimationName: blink", "blink", 1},
             Case{"desactivateAfterAnim: true", "touch", 1},
         }) {
        SCOPED_TRACE(fields);
        auto& frog = Spawn<PlaySkeletonAnimationOnClicked>(fmt::format(R"(
components:
  - SkeletonAnimation: {{skeleton: scenery_frog}}
  - PlaySkeletonAnimationOnClicked:
      {{skeletonAnimation: ., idleAnimationName: idle, touchAnimationName: touch, actionSound: FrogCroak, {}}})",
                                                                       fields));
        int heard = 0;
        frog.AddOnTapCallback({&frog, [&](PlaySkeletonAnimationOnClicked&, Vec3) { ++heard; }});
        frog.OnTapOnObject({});
        // A tap during the performance is still taken, so that it does not pass on to something
        // else, but the callback must not hear of it.
        EXPECT_TRUE(frog.OnTapOnObject({}));
        Run(2.0f);
        EXPECT_EQ(frog.skeletonAnimation->CurrentAnimation(), restsIn);
        EXPECT_EQ(frog.GetObject().IsActive(), !frog.desactivateAfterAnim);
        frog.OnTapOnObject({});
        EXPECT_EQ(heard, performances);
    }
}

}  // namespace
