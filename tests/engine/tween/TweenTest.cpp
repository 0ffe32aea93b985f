/*
 * Tests tweens, sequences, descriptors, eases and paths by running simulated time and comparing
 * positions with values worked out by hand. A tween starts when it is made and is driven by Run or
 * Step; callbacks add to a shared list of notes, which shows whether and in what order they ran.
 * Expected values halfway through a tween depend on its ease, so many tests choose a linear one to
 * keep the arithmetic plain.
 */
#include "engine/tween/BezierPath.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr float kNear = 1e-3f;

class Tweening : public EngineFixture {
protected:
    float X() const { return box.Position().x; }
    // The text is captured by value, since the callback runs long after the argument is gone.
    Callback<> Note(std::string text) {
        return {kNoOwner, [this, text] { notes.push_back(text); }};
    }

    Transform& box = SceneObject::Create("Box").GetTransform();
    std::vector<std::string> notes;
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Step is left out because it jumps by design. The loop relies on the continuous eases
    // standing before it in the enumeration.
    for (int index = 0; index < static_cast<int>(Ease::Step); ++index) {
        const auto ease = static_cast<Ease>(index);
        constexpr int kSamples = 4000;
        for (int i = 0; i < kSamples; ++i) {
            // Neighbouring samples are 1/4000 apart, so 0.03 leaves room for steep eases but not
            // for a jump between pieces of a curve.
            ASSERT_NEAR(Evaluate(ease, 1.0f * i / kSamples), Evaluate(ease, (i + 1.0f) / kSamples), 0.03f)
                << EnumName(ease);
        }
    }
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, kNear);
    EXPECT_GT(Evaluate(Ease::Spring, 0.55f), 1.1f);
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndLeavesOtherAxesAlone) {
    const TweenHandle tween = Tweens::MoveX(box, 10, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    Run(0.25f);
    // Moving the box during the delay shows when the start is read. Halfway through, the default
    // ease has covered three quarters: 2 + 0.75 * 8 = 8.
    box.SetPosition({2, 7, 0});
    Run(0.75f);
    EXPECT_NEAR(X(), 8.0f, kNear);
    Run(0.5f);
    EXPECT_EQ(box.Position(), Vec3(10, 7, 0));
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_FALSE(tween);
}

TEST_F(Tweening, DescriptorsAreLinearAndApartFromTweeners) {
    Tweens::MoveX(box, 10, 1).AsDescriptor().SetId(5).OnComplete(Note("end"));
    // Neither kill reaches a descriptor, even with the matching subject or id; only
    // CancelDescriptors ends it. The box then stays at 5, because running the completion does not
    // move it to the end.
    Tweens::KillOf(box);
    Tweens::KillId(5);
    Run(0.5f);
    EXPECT_FALSE(Tweens::IsTweening(box));
    Tweens::CancelDescriptors(box.GetObject(), Completion::Run);
    Run(1);
    EXPECT_NEAR(X(), 5.0f, kNear);
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(Tweening, YoyoCountsLegsAndPingPongTrips) {
    Tweens::MoveX(box, 4, 0.5f).SetLoops(3, Loop::Yoyo).OnLoop(Note("leg"));
    Tweens::MoveY(box, 4, 0.5f).SetPingPong(2);
    Run(3);
    // Three legs end at the far side, x = 4, while two trips are four legs and end back at y = 0.
    EXPECT_EQ(box.Position(), Vec3(4, 0, 0));
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(Tweening, TurnsTheShortWayOrPastAFullCircle) {
    Transform& wheel = SceneObject::Create("Wheel").GetTransform();
    Transform& fan = SceneObject::Create("Fan").GetTransform();
    Tweens::RotateZ(box, 340, 1).SetEase(Ease::Linear);
    Tweens::RotateZ(wheel, 400, 1, Turn::Literal).SetEase(Ease::Linear);
    Tweens::RotateBy(fan, -600, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // From 0 to 340 the short way is -20 degrees, so halfway is -10, or 350. The literal turn is
    // at 200, and -300 reads as 60.
    EXPECT_NEAR(box.Angle(), 350, 0.01f);
    EXPECT_NEAR(wheel.Angle(), 200, 0.01f);
    EXPECT_NEAR(fan.Angle(), 60, 0.01f);
}

TEST_F(Tweening, JumpsPunchesAndShakesComeBack) {
    const std::function<void()> starts[] = {
        [&] { Tweens::Jump(box, box.Position(), 2, 2, 1); },
        [&] {
            Tweens::PunchPosition(box, {2, 0, 0}, 1, {.vibrato = 1});
        },
        [&] { Tweens::ShakePosition(box, 2, 1); },
    };
    for (const auto& start : starts) {
        start();
        float farthest = 0.0f;
        // The farthest point is sampled on each check until the tween is over, so the peak has to
        // fall close to a step.
        RunUntil([&] {
            farthest = std::max(farthest, glm::length(box.Position()));
            return !Tweens::IsTweening(box);
        });
        EXPECT_NEAR(farthest, 2.0f, 0.01f);
        // The return must be exact, as the next motion starts from wherever this one left the box.
        EXPECT_EQ(box.Position(), Vec3(0.0f));
    }
}

TEST_F(Tweening, AKeptTweenIsRetargetedFromWhereItIs) {
    // With a speed of 3 the 6 units take 2 seconds. KeepAlive leaves the finished tween in place
    // so that it can be retargeted.
    const TweenHandle tween = Tweens::MoveX(box, 6, 3).SetSpeedBased().SetEase(Ease::Linear).KeepAlive();
    Run(2);
    EXPECT_TRUE(tween.IsComplete());
    tween.Retarget(Vec3(0, 50, 50));
    Run(1);
    // The new run goes from 6 towards 0 and is at 3 after a second. The 50s are ignored because
    // the tween moves x alone.
    EXPECT_NEAR(glm::distance(box.Position(), Vec3(3, 0, 0)), 0.0f, kNear);
}

TEST_F(Tweening, ALoopingSequenceReplaysItsStepsAndCallbacksInOrder) {
    Tweens::Sequence(box)
        .AppendCallback(Note("first"))
        .Append(Tweens::MoveX(box, 4, 1).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(box, 2, 0.5f).SetDelay(0.25f).OnComplete(Note("joined")))
        .AppendInterval(0.5f)
        .Append(Tweens::MoveX(box, 10, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Note("last"))
        .SetLoops(2)
        .OnComplete(Note("end"));
    Run(1.75f);
    // The second move runs from 1.5 to 2.0 s, so at 1.75 it is halfway between 4 and 10.
    EXPECT_NEAR(X(), 7.0f, kNear);
    Run(0.45f);
    // At 2.2 s the second round is 0.2 s old: x is back at 0.8, and y is reset to 0 with its delay
    // of 0.25 s still running.
    EXPECT_NEAR(glm::distance(box.Position(), Vec3(0.8f, 0, 0)), 0.0f, kNear);
    Run(2);
    EXPECT_THAT(notes, ElementsAre("first", "joined", "last", "first", "joined", "last", "end"));
    EXPECT_EQ(box.Position(), Vec3(10, 2, 0));
}

TEST_F(Tweening, CallbacksMayKillStartAndRestartTweens) {
    TweenHandle sequence = Tweens::Sequence(box);
    // The handle is emptied before the kill, so the sequence is ended from inside its own callback
    // and the step after it must not run.
    sequence.AppendCallback({&box, [&] { std::exchange(sequence, {}).Kill(); }}).AppendCallback(Note("too late"));

    int runs = 0;
    TweenHandle tween;
    // The first completion restarts the tween, the second kills it with its completion requested,
    // which must not call this again. The hundred new tweens make the list of tweens grow while
    // one of them is being finished.
    const auto onComplete = [&] {
        if (++runs == 1) tween.Restart();
        if (runs > 1) tween.Kill(Completion::Run);
        for (int i = 0; i < 100; ++i) Tweens::MoveY(box, 1, 0.1f);
    };
    tween = Tweens::MoveX(box, 1, 0.1f).OnComplete({&box, onComplete});
    Run(1);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(Tweening, EndsSilentlyWithItsSubjectOrTarget) {
    SceneObject& other = SceneObject::Create("Other");
    const TweenHandle tween = Tweens::Scale(other, 2, 1).SetLoops(kForever).OnKill(Note("killed"));
    // The box itself survives, but the tween's target does not, and that alone has to end it
    // without a callback.
    Tweens::MoveX(box, 1, 1).SetTarget(&other).OnComplete(Note("end"));
    const Ref gone(&other);
    other.Destroy();
    Run(2);
    // Calls on a handle whose tween is gone do nothing, and a tween asked for on a destroyed
    // subject yields an empty handle that can still be chained.
    tween.Restart().Complete();
    EXPECT_FALSE(Tweens::Move(gone, {}, 1).OnComplete(Note("end")));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(Tweening, AContentTweenThatIsMadeAgainDoesNotDrift) {
    auto& hop = Spawn<TweenAnimation>(
        "components: [TweenAnimation: {type: LocalMove, to: [0, 3], relative: true, loops: 2, yoyo: true}]");
    Run(0.5f);
    EXPECT_GT(hop.GetTransform().Position().y, 1.0f);
    // The tween is made again while the object is in the air. The relative move must still count
    // from the original place, or the object would come down too high.
    hop.CreateTween().Play();
    Run(2.1f);
    EXPECT_EQ(hop.GetTransform().Position(), Vec3(0.0f));
}

TEST_F(Tweening, APathIsTravelledEvenlyAndFollowsItsKeyPoints) {
    auto& path =
        Spawn<BezierPath>("{position: [10, 0], components: [BezierPath: {points: [[0, 0], [2, 0], [10, 0]]}]}");
    // The middle key point lies at a fifth of the way, not at half. Even travel gives 10 + 10 *
    // 0.25 = 12.5 at a quarter, including the object's own offset of 10.
    for (const float t : {0.0f, 0.25f, 0.5f, 1.0f}) EXPECT_NEAR(path.PointAt(t).x, 10 + 10 * t, 0.02f);
    path.SetKeyPointPosition(2, {12, 9, 0});
    // A parameter beyond 1 is held at the end of the path, and key points are set in world
    // coordinates.
    EXPECT_NEAR(glm::distance(path.PointAt(7), Vec3(12, 9, 0)), 0.0f, kNear);
    EXPECT_GT((path.OrientationAt(0.9f) * Vec3(0, 0, 1)).y, 0.9f);
}

TEST_F(Tweening, AYoyoSequenceUndoesItsStepsInReverse) {
    Tweens::Sequence(box)
        .Append(Tweens::MoveX(box, 4, 1).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(box, 10, 1).SetEase(Ease::Linear))
        .SetPingPong(1);
    // One sample each half second: up through both moves, back through them in reverse, and one
    // more to show that it rests at 0.
    for (const float x : {2, 4, 7, 10, 7, 4, 2, 0, 0}) {
        Run(0.5f);
        EXPECT_NEAR(X(), x, kNear);
    }
}

TEST_F(Tweening, ALookAtIgnoresTheAxisItIsToldTo) {
    Tweens::LookAt(box, {5, 9, 0}, 0.5f, IgnoreAxis::Y);
    Run(0.5f);
    // Without its height the target lies straight along x, and the object's z axis is what points
    // at it.
    EXPECT_LT(glm::distance(box.Rotation() * Vec3(0, 0, 1), Vec3(1, 0, 0)), kNear);
}

}  // namespace
