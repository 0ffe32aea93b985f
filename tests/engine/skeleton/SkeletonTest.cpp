/*
 * Plays animations on a small two-bone puppet and checks bone positions, the order of events and
 * the errors for faulty files. The fixture adds two skeleton files, one including the other, and
 * spawns an object whose child follows the hand bone. Tests then start animations, advance time,
 * and read either that child's position or the recorded events.
 */
#include "engine/content/Assets.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr float kNear = 1e-3f;

class Skeletons : public EngineFixture {
protected:
    Skeletons() {
        // The wing has no bone in the puppet that includes this file, yet the puppet still has to
        // load.
        AddContent("test_moves.skeleton", R"(
animations:
  lift: {length: 1, hand: {y: [0, 4], ease: Linear}, wing: {x: 9}}
)");
        // The hand is listed before its parent. In svg units y points down and 40 units make one
        // world unit, so the arm rests at (0, 1) and the hand at (2, 1).
        AddContent("test_puppet.skeleton", R"(
include: test_moves
units: svg
bones:
  hand: {parent: arm, at: [80, 0], picture: fx_dot}
  arm: {at: [0, -40]}
animations:
  lift: {arm: {x: 40}}
  quick: {like: lift, speed: 4}
  wave: {length: 2, arm: {rotate: [0, 90, 0, -90, 0]}}
  swap: {length: 1, hand: {picture: {0.5: fx_ring}}}
)");
        puppet = &Spawn<SkeletonAnimation>(
            "{components: [SkeletonAnimation: {skeleton: test_puppet}], children: [{components: [BoneFollower: {bone: "
            "hand}]}]}");
        // A plus marks a start and a minus a completion, so one list shows how the two kinds of
        // event interleave.
        puppet->onAnimationStart.Add(kNoOwner, [this](const std::string& name) { events.push_back("+" + name); });
        puppet->onAnimationComplete.Add(kNoOwner, [this](const std::string& name) { events.push_back("-" + name); });
    }

    float HandIsOffBy(Vec2 expected) const {
        return glm::distance(puppet->GetTransform().Child(0)->Position2D(), expected);
    }

    /// In degrees, counter-clockwise; a missing arm stands at its rest.
    float ArmAngle() const { return AngleOf(puppet->BonePlacement("arm").value_or(Affine()).x); }

    SkeletonAnimation* puppet;
    std::vector<std::string> events;
};

TEST_F(Skeletons, MergedKeysMoveTheBonesFromTheirRestPose) {
    EXPECT_LT(HandIsOffBy({2, 1}), kNear);
    puppet->Play("quick");
    Run(1);
    // The arm's key adds 1 to x and the included file's key adds 4 to the hand's y: (2, 1) becomes
    // (3, 5).
    EXPECT_LT(HandIsOffBy({3, 5}), kNear);
    EXPECT_FLOAT_EQ(puppet->AnimationLength("quick"), 0.25f);

    puppet->Play("wave");
    Step();
    EXPECT_LT(HandIsOffBy({3, 5}), 0.5f) << "it blends from the last pose";
    Step(29);
    // After 30 steps, half a second, the arm stands at 90 degrees, which turns the hand's offset
    // (2, 0) into (0, 2) above the arm at (0, 1).
    EXPECT_LT(HandIsOffBy({0, 3}), kNear);
}

TEST_F(Skeletons, TheCurveRunsThroughALoopsSeamAndNeverOvershoots) {
    puppet->PlayLoop("wave");
    Step();
    // Going from 0 to 90 degrees in half a second averages 3 degrees a step, so the arm must
    // already be at speed when the loop begins.
    EXPECT_GT(ArmAngle(), 2.5f);
    for (int i = 0; i < 130; ++i, Step()) ASSERT_LE(std::abs(ArmAngle()), 90.01f);
}

TEST_F(Skeletons, ItsBoundsHoldEveryPose) {
    // Nothing is playing, yet the bounds include the lift, which takes the hand up to y = 5.
    EXPECT_NEAR(puppet->WorldBounds().max.y, 6.0f, kNear);
    EXPECT_NEAR(puppet->WorldBounds().max.x, 4.5f, kNear);
}

TEST_F(Skeletons, QueuedAnimationsFollowAndEveryLoopCompletes) {
    puppet->Play("lift", {.from = 0.5f});
    puppet->QueueLoop("quick");
    Run(1.1f);
    // The lift has 0.5 s left, then the quick loop of 0.25 s completes at 0.75 and 1.0. A loop
    // reports its start once but each completion.
    EXPECT_THAT(events, ElementsAre("+lift", "-lift", "+quick", "-quick", "-quick"));
    puppet->timeScale = 0.0f;
    Run(1);
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(Skeletons, ACompletionMayPlaySomethingElseAndAReplacedOneNeverRuns) {
    puppet->Play("quick", {.onComplete = {kNoOwner, [] { FAIL(); }}});
    puppet->Play("quick", {.onComplete = {puppet, [this] { puppet->Play("lift"); }}});
    puppet->Queue("wave");
    EXPECT_FALSE(puppet->Play("fly"));
    EXPECT_TRUE(log.TakeError("fly"));
    Run(5);
    // The completion callback runs before the complete event, hence "+lift" ahead of "-quick".
    // Playing the lift also drops the queued wave, and the failed "fly" disturbs nothing.
    EXPECT_THAT(events, ElementsAre("+quick", "+quick", "+lift", "-quick", "-lift"));
}

TEST_F(Skeletons, FaultsInAFileAreReportedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"bones: {a: {parent: b}, b: {parent: a}}", "own ancestor"},
        {"bones: {a: {parent: c}}", "no bone 'c'"},
        {"bones: {a: no_such_picture}", "no_such_picture"},
        {"{bones: {a: {}}, animations: {go: {b: {x: 1}}}}", "no such bone"},
        {"{bones: {a: {}}, animations: {go: {a: {z: 1}}}}", "no such channel"},
        {"{bones: {a: {}}, animations: {go: {a: {x: {1 Wobbly: 1}}}}}", "expected a time"},
        {"{bones: {a: {}}, animations: {go: {length: 0}}}", "above 0"},
        {"include: nothing_here", "no skeleton"},
        {"always: nap", "no animation"},
    };
    int index = 0;
    for (const auto& [text, error] : cases) {
        const std::string name = fmt::format("test_bad_{}.skeleton", ++index);
        AddContent(name, text);
        Assets::LoadAny(name);
        EXPECT_TRUE(log.Contains(name + ":1")) << text;
        EXPECT_TRUE(log.TakeError(error)) << text;
    }
}

}  // namespace
