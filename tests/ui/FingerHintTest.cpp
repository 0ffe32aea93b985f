/*
 * Runs the finger hint in its sliding, clicking and curve-following forms and watches just two
 * things, the finger's alpha and its position. Since the hint repeats, most checks wait with
 * RunUntil for a state to appear instead of counting frames, and a return to the starting end is
 * the proof that a new pass began.
 */
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"
#include "ui/hints/TutorialControllerBase.h"

using namespace engine;

class FingerHintTest : public EngineFixture {
protected:
    TutorialControllerBase& Hint(const std::string& fields) {
        auto& hint = Spawn<TutorialControllerBase>(
            "{name: Hint, components: [TutorialControllerBase: {fingerRenderer: ./Finger, " + fields +
            "}], children: [{name: Finger, components: [SpriteRenderer]}]}");
        finger = hint.fingerRenderer;
        return hint;
    }
    float X() const { return finger->GetTransform().Position().x; }

    // Hint fills this in, and the curve test sets it directly. X() and the alpha checks
    // dereference it, so it has to be set before them.
    Ref<Renderer> finger;
};

TEST_F(FingerHintTest, ASlideRepeatsUntilItIsStopped) {
    TutorialControllerBase& hint = Hint("fromPos: [-10, 0], toPos: [10, 0]");
    Run(0.4f);
    EXPECT_EQ(finger->GetAlpha(), 0.0f);
    EXPECT_TRUE(RunUntil([this] { return finger->GetAlpha() == 1.0f; }));
    EXPECT_TRUE(RunUntil([this] { return X() > 9.6f; }));
    // Near the right end, at 9.6 of 10, the finger has already faded, so its jump back to -10 is
    // not seen.
    EXPECT_LT(finger->GetAlpha(), 0.01f);
    EXPECT_TRUE(RunUntil([this] { return X() < -9.0f; }, 1.0f));

    hint.StopTutorial();
    Run(5.0f);
    // The five seconds let the pass under way run out. After that a visible finger, or one away
    // from the right end, would mean that another pass had started.
    EXPECT_FALSE(RunUntil([this] { return finger->GetAlpha() > 0.0f || X() < 9.0f; }));
}

TEST_F(FingerHintTest, AClickPulsesAndLeavesTheFingerAsItWas) {
    TutorialControllerBase& hint = Hint("tutorialType: click, showAtStart: false");
    Step();
    hint.SetClickPosition({3, 0, 0});
    hint.StartTutorial(true, 0.0f);
    Run(0.55f);
    EXPECT_EQ(X(), 3.0f);
    EXPECT_EQ(finger->GetAlpha(), 1.0f);
    EXPECT_NEAR(finger->GetTransform().LocalScale().x, 0.85f, 0.02f);

    hint.StopTutorial();
    Run(1.0f);
    EXPECT_EQ(finger->GetAlpha(), 0.0f);
    // Stopped after being pressed down to about 0.85, the finger must return to exactly 1, or the
    // next pulse would start from a smaller size.
    EXPECT_EQ(finger->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(FingerHintTest, ACurveIsTracedAgainAndAgain) {
    // Built without Hint because this form also needs a path beside the controller and a follower
    // on the finger.
    finger = Spawn<TutorialControllerBase>(R"(
components: [BezierPath: {points: [[0, 0], [10, 0]]}, TutorialControllerBase: {fingerRenderer: Finger, tutorialType: followBezier}]
children: [{name: Finger, components: [SpriteRenderer, FollowBezierCurveDefault]}])")
                 .fingerRenderer;
    EXPECT_TRUE(RunUntil([this] { return X() > 5.0f && finger->GetAlpha() > 0.9f; }));
    EXPECT_TRUE(RunUntil([this] { return X() > 9.3f; }));
    EXPECT_EQ(finger->GetAlpha(), 0.0f);
    EXPECT_TRUE(RunUntil([this] { return X() < 1.0f; }, 2.0f));
}
