/*
 * Checks the moving parts of characters: a car's sorting, wheels and blinking, eyes that close or
 * follow a point, random wiggles and frame selection. Each test spawns a small object from inline
 * content, calls the component, lets game time pass with Step or Run, and then reads the
 * transforms, renderers or live tweens it left behind.
 */
#include "effects/characters/CarCharacterAnimation.h"
#include "effects/characters/EyeLookAtPosition.h"
#include "effects/characters/OpenEyes.h"
#include "effects/characters/SVGAnimatorSelecFrame.h"
#include "effects/characters/Wigglers.h"
#include "engine/render/VectorRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

using Characters = GameFixture;

TEST_F(Characters, ACarSortsItsPartsRoundItsBodyAndTurnsItsWheels) {
    auto& car = Spawn<CarCharacterAnimation>(R"(
scale: 2
components:
  - VectorRenderer: {order: 5}
  - CarCharacterAnimation: {bodyRenderer: ., eyes: [Eye], wheels: [Behind, Before, Bare]}
children:
  - {name: Behind, components: [VectorRenderer: {order: 4}]}
  - {name: Before, components: [VectorRenderer: {order: 6}]}
  - {name: Eye, components: [SpriteRenderer: {}]}
  - {name: Bare})");
    car.SetOrderInLayer(10, "Player");
    std::vector<int> orders;
    for (const Renderer* part : car.GetAllInChildren<Renderer>()) {
        orders.push_back(part->SortingOrder());
        EXPECT_EQ(part->SortingLayer(), "Player");
    }
    // The renderers come as body, Behind, Before, Eye, since Bare has none. The wheels keep their
    // side of the body: 4 was below 5 and becomes 9, 6 was above it and becomes 11.
    EXPECT_THAT(orders, testing::ElementsAre(10, 9, 11, 11));
    car.bodyRenderer = nullptr;
    // Sorting has to cope without a body renderer to compare the wheels with.
    car.SetOrderInLayer(20);

    car.TweenWheels(1.0f, 460.0f, Ease::Linear);
    car.inverse = true;
    Run(0.5f);
    // Half of a linear one-second turn of 460 degrees is 230, in the negative direction, so the
    // angle reads about 130.
    EXPECT_NEAR(car.wheels[0]->LocalAngle(), 360.0f - 230.0f, 10.0f);
    EXPECT_EQ(car.GetTransform().LocalScale(), Vec3(-2, 2, 1));
    EXPECT_TRUE(RunUntil([&] { return car.eyes[0]->LocalScale().y < 0.2f; }));
    // A blink has to end at a scale of exactly 1, not merely close to it.
    EXPECT_TRUE(RunUntil([&] { return car.eyes[0]->LocalScale().y == 1.0f; }, 0.2f));
}

TEST_F(Characters, EyesCloseCountingFromTheLastLook) {
    auto& eyes = Spawn<OpenEyes>("{components: [OpenEyes: {openedEyes: Open}], children: [name: Open]}");
    Step();
    eyes.Open();
    Run(0.8f);
    eyes.Open();
    Run(0.9f);
    // This is 1.7 s after the first call but only 0.9 s after the second. Had the second call not
    // restarted the count, the eyes would be shut by now, because they do close within 1.1 s.
    EXPECT_TRUE(eyes.openedEyes->IsActive());
    Run(0.2f);
    EXPECT_FALSE(eyes.openedEyes->IsActive());
}

TEST_F(Characters, APupilFollowsAPointButDoesNotSquint) {
    AddContent("Gaze.asset", "{type: PW.Modular.Vector3Variable, InitialValue: [3, 4, 50]}");
    auto& pupil = Spawn<EyeLookAtPosition>("children: [components: [EyeLookAtPosition: {position: Gaze}]]");
    Run(0.5f);
    // The direction (3, 4) has length 5, which gives (0.6, 0.8) at a distance of 1. The depth of
    // 50 must not count, or the offset would shrink to almost nothing.
    EXPECT_LT(glm::distance(pupil.GetTransform().LocalPosition(), Vec3(0.6f, 0.8f, 0.0f)), 1e-4f);
    pupil.position->SetRuntimeValue({1.4f, 0.0f, 0.0f});
    Run(0.5f);
    // A point only 1.4 away puts the pupil back in the exact centre instead of to one side.
    EXPECT_EQ(pupil.GetTransform().LocalPosition(), Vec3(0.0f));
}

// Reports that it is in use at all times, so a wiggle that chooses it has to leave it alone.
struct HeldThing : Component, SL::IHandheld {
    bool IsBeingUsed() const override { return true; }
};

TEST_F(Characters, ACancelledWiggleRestoresOnlyWhatItMoved) {
    auto& wiggler = Spawn<SL::PingPongRotationInRandomTime>(
        "{rotation: 30, components: [SL.PingPongRotationInRandomTime: {randomTimerMoveRange: 0.01}]}");
    Run(0.15f);
    EXPECT_GT(wiggler.GetTransform().LocalAngle(), 35.0f);

    Transform& held = Spawn("rotation: 70").Add<HeldThing>().GetTransform();
    wiggler.objectsToChoose = {&held.GetObject()};
    Step(3);
    wiggler.CancelTweens();
    Step(3);
    // The wiggler returns to its own 30 degrees, while the held object stays at 70. Restoring the
    // current choice instead of the object that was really turned would spoil one or both.
    EXPECT_NEAR(wiggler.GetTransform().LocalAngle(), 30.0f, 0.01f);
    EXPECT_NEAR(held.LocalAngle(), 70.0f, 0.01f);
}

TEST_F(Characters, TheLastFrameComesLateAndEndsTheSelection) {
    auto& selector = Spawn<SVGAnimatorSelecFrame>(R"(
components:
  - VectorRenderer: {}
  - FrameAnimator: {frames: [fx_dot, fx_star, fx_heart]}
  - SVGAnimatorSelecFrame: {resetAfterTime: false, doSequenceWhenSecondFrame: true})");
    const FrameAnimator& frames = *selector.Get<FrameAnimator>();
    Step();
    selector.SelectNextFrame();
    selector.SelectNextFrame();
    Run(0.3f);
    // Two selections ask for the third frame, but it is held back: index 1 still shows after 0.3 s
    // and index 2 by 0.4 s.
    EXPECT_EQ(frames.FrameIndex(), 1);
    Run(0.1f);
    // With the last frame reached, another selection changes nothing until ResetToFirstFrame.
    selector.SelectFrame();
    EXPECT_EQ(frames.FrameIndex(), 2);

    selector.ResetToFirstFrame();
    const int tweens = Tweens::LiveCount();
    selector.SelectFrame();
    EXPECT_EQ(frames.FrameIndex(), 1);
    // Reaching the second frame starts one tween, the pending move to the last frame. It must die
    // with the object, or it would later act on a destroyed component.
    EXPECT_EQ(Tweens::LiveCount(), tweens + 1);
    selector.GetObject().Destroy();
    Step(2);
    EXPECT_EQ(Tweens::LiveCount(), tweens);
}

}  // namespace
