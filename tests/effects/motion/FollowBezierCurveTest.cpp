/*
 * Checks objects that travel along a Bezier path and the generator that turns such a path into
 * line points. The paths are straight from x 0 to 10, so progress from 0 to 1 can be read directly
 * as a tenth of x. Tests run the followers for a known time and compare position, facing, alpha
 * and finish calls.
 */
#include "effects/motion/FollowBezierCurve.h"

#include "effects/motion/FollowBezierCurveBasic.h"
#include "effects/motion/LineRendererGeneratorFromBezier.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/distance/UpdateOnPlayerDistanceManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CurveFollowers : public EngineFixture {
protected:
    /// On a straight curve from x 0 to 10, which takes a second.
    FollowBezierCurveBase& Follower(std::string_view fields) {
        // The curve sits on the parent and the follower on its child. Doubled braces come out of
        // fmt as single ones, and the last plain pair takes the extra fields.
        return Spawn<FollowBezierCurveBase>(fmt::format(R"(
components: [BezierPath: {{points: [[0, 0], [10, 0]]}}]
children:
  - components: [SpriteRenderer: {{}}, FollowBezierCurveDefault: {{useFastAnimation: true, bezierFollowTime: 1, {}}}])",
                                                        fields));
    }
};

TEST_F(CurveFollowers, ALoopWaitsFadesInAndWraps) {
    FollowBezierCurveBase& bird = Follower("delay: 2, spriteRend: .");
    Run(2.1f);
    // After the delay of 2 s, 0.1 s of a one-second run gives x 1, with the fade about half done.
    EXPECT_NEAR(bird.GetTransform().Position().x, 1.0f, 0.2f);
    EXPECT_NEAR(bird.spriteRend->GetAlpha(), 0.5f, 0.1f);
    Run(1.5f);
    // The lap ended at about 3 s. At 3.6 s the bird is still at the start, so the delay applies
    // again before the next lap.
    EXPECT_EQ(bird.position, 0.0f);

    bird.spriteRend = nullptr;
    bird.ResetFastAnimation();
    Run(0.5f);
    // A reset starts moving at once, without the delay, and has to manage without a sprite to
    // fade.
    EXPECT_NEAR(bird.position, 0.5f, 1e-3f);
}

TEST_F(CurveFollowers, OnTheWayBackItFacesBackAndStaysUpright) {
    const Transform& fish = Follower("bezierPathType: PingPongLoop").GetTransform();
    Run(1.5f);
    EXPECT_NEAR(fish.Position().x, 5.0f, 0.2f);
    // x is 5 on the way out as well, so the angle is what shows the return. Turning by 180 degrees
    // alone would leave the fish upside down; the negative y scale rights it.
    EXPECT_NEAR(fish.Angle(), 180.0f, 0.01f);
    EXPECT_EQ(fish.LocalScale(), Vec3(1, -1, 1));
}

TEST_F(CurveFollowers, ASingleRunWaitsToBePlayedFinishesOnceAndResetsWhenDisabled) {
    FollowBezierCurveBase& ball = Follower("bezierPathType: Once");
    int finishes = 0;
    ball.onOnceAnimationFinished = {&ball, [&] { ++finishes; }};
    Run(2);
    EXPECT_EQ(finishes, 0);
    ball.PlayOnceAnimation(true);
    Run(3);
    // Three seconds would fit three runs, so a repeat would show up as a higher count.
    EXPECT_EQ(finishes, 1);
    ball.SetEnabled(false);
    EXPECT_EQ(ball.GetTransform().Position(), Vec3(0.0f));
}

TEST_F(CurveFollowers, ADistanceDrivenOneMovesOnlyOnScreen) {
    Transform& camera =
        Spawn("{tag: MainCamera, position: [500, 0, -10], components: [Camera: {size: 16}]}").GetTransform();
    Spawn<PW::UpdateOnPlayerDistanceManager>();
    const auto& bird = Spawn<FollowBezierCurveBase>(R"(
components: [BezierPath: {points: [[0, 0], [10, 0]]}]
children: [{components: [FollowBezierCurveOnDistanceUpdater: {useFastAnimation: true, useCustomBounds: true, bounds: [-1, -1, 1, 1]}]}])");
    Run(2);
    // The camera is 500 units away, so the bird barely moves until the view is brought over it.
    EXPECT_LT(bird.position, 0.02f);
    camera.SetPosition2D({0, 0});
    Run(2);
    EXPECT_NEAR(bird.position, 0.2f, 0.03f);
}

TEST_F(CurveFollowers, WithoutAParentOrCurveNothingHappens) {
    Spawn<FollowBezierCurveDefault>().SetToStartPosition();
    Step();
    Spawn<LineRendererGeneratorFromBezier>().Generate();
    EXPECT_TRUE(log.TakeError("Please add components. cannot generate curve"));
}

TEST_F(CurveFollowers, OnlyATweenReachesTheVeryStart) {
    auto& shaker = Spawn<FollowBezierCurveBasic>();
    shaker.SetPosition(0);
    // A direct call is held just above 0, whereas the tween below reaches exactly 0.
    EXPECT_EQ(shaker.position, 0.001f);
    FollowBezierCurveBasicTweenExtention::DOFollow(&shaker, 0, 0.1f);
    Run(0.2f);
    EXPECT_EQ(shaker.position, 0.0f);
}

TEST_F(CurveFollowers, ALineGetsBothEndsOrNothing) {
    auto& generator = Spawn<LineRendererGeneratorFromBezier>(
        "components: [BezierPath: {points: [[0, 0], [10, 0]]}, LineRenderer: {}, LineRendererGeneratorFromBezier: "
        "{numberOfPoints: 0}]");
    // The reference follows the renderer's own list, so it shows the result of both Generate
    // calls.
    const auto& points = generator.Get<LineRenderer>()->points;
    generator.Generate();
    EXPECT_TRUE(points.empty());
    generator.numberOfPoints = 10;
    generator.Generate();
    // Ten divisions need eleven points to include both ends. ASSERT ends the test on a mismatch,
    // so back() is not called on an empty list.
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points.back(), Vec3(10, 0, 0));
}

}  // namespace
