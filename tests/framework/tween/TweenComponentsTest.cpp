/*
 * Drives the tween components through simulated time and reads scale, colour or angle at chosen
 * moments. The moments are picked so that a restarted, doubled or lost tween would give another
 * number than the expected one. Several tests put a null entry into a component's list to show
 * that the others are still animated.
 */
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/BeepScale.h"
#include "framework/tween/SpriteTweener.h"
#include "framework/tween/TapAnimations.h"
#include "framework/tween/TweenChildrenScale.h"
#include "framework/tween/TweenFadeUtility.h"
#include "framework/tween/TweenScaleUtility.h"
#include "framework/tween/TweenShakeData.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using TweenComponents = EngineFixture;

float ScaleOf(const SceneMember& member) {
    return member.GetTransform().LocalScale().x;
}

TEST_F(TweenComponents, ASpriteFadesOutOfSightAndBouncesOnceAtATime) {
    auto& tweener = Spawn<SpriteTweener>("components: [SpriteRenderer: {}, SpriteTweener: {}]");
    tweener.TweenAlpha(0);
    Run(1);
    // At alpha 0 the renderer is switched off altogether, and the next fade in has to switch it on
    // at once, before any time passes.
    EXPECT_FALSE(tweener.Get<SpriteRenderer>()->IsEnabled());
    tweener.TweenAlpha(1);
    EXPECT_TRUE(tweener.Get<SpriteRenderer>()->IsEnabled());

    for (int bounce = 0; bounce < 2; ++bounce) {
        tweener.TweenScaleAndComeback(2);
        // This call falls into the running bounce and is ignored, so the peak at half a second is
        // 2 and not 5. After the full second the next pass of the loop can bounce again.
        tweener.TweenScaleAndComeback(5);
        Run(0.5f);
        EXPECT_NEAR(ScaleOf(tweener), 2.0f, 1e-3f);
        Run(0.5f);
    }
}

TEST_F(TweenComponents, AGroupStartsHiddenAndFadesTogetherDespiteAGap) {
    auto& group = Spawn<TweenFadeSpriteRendererUtility>(
        "components: [SpriteRenderer, TweenFadeSpriteRendererUtility: {sprites: [.], fadeOutDuration: 1}]");
    // The gap goes in front, which is why alpha reads the last sprite of the list.
    group.sprites.insert(group.sprites.begin(), nullptr);
    const auto alpha = [&] { return group.sprites.back()->GetColor().a; };
    Step(2);
    EXPECT_EQ(alpha(), 0.0f);
    group.FadeOut();
    Run(0.5f);
    // Half way through the fade of 1 s the alpha is 0.75 and not 0.5, since the fade is eased.
    EXPECT_NEAR(alpha(), 0.75f, 0.05f);
}

TEST_F(TweenComponents, ChildrenBreatheOnAfterTheComponentIsGone) {
    SceneObject& bush =
        Spawn("{components: [TweenChildrenScale: {minMaxScale: 0.1, minMaxTweenTime: 1}], children: [{name: A}]}");
    Run(3);
    // The component has removed itself by now, but the tween it gave the child goes on: 0.9 is 1
    // less the 0.1 of minMaxScale.
    EXPECT_FALSE(bush.Get<TweenChildrenScale>());
    EXPECT_NEAR(ScaleOf(*bush.GetTransform().Child(0)), 0.9f, 1e-3f);
}

TEST_F(TweenComponents, ScalingDownRestoresEachObjectDespiteGapsAndEarlierTweens) {
    auto& group = Spawn<PW::TweenScaleUtilityWithDelay>(R"(
components: [PW.TweenScaleUtilityWithDelay: {objects: [A, B], targetScale: 9, animationDuration: 1}]
children: [{name: A, scale: 2}, {name: B, scale: 3}])");
    // With the gap in front, A moves to index 1 and B to index 2.
    group.objects.insert(group.objects.begin(), nullptr);
    group.reset = true;
    Run(0.5f);
    EXPECT_GT(ScaleOf(*group.objects[1]), 5.0f);
    group.ScaleDown();
    Run(1);

    group.ScaleUpWithDelay();
    Run(0.5f);
    // The second call comes 0.5 s after the first. ScaleDown must still lead back to the scales
    // from before both calls, 2 and 3, and not to whatever the objects had when this one arrived.
    group.ScaleUpWithDelay();
    Run(1.2f);
    group.ScaleDown();
    Run(1);
    EXPECT_EQ(ScaleOf(*group.objects[1]), 2.0f);
    EXPECT_EQ(ScaleOf(*group.objects[2]), 3.0f);
}

TEST_F(TweenComponents, ASignPulsesAfterAMomentAndStopsWhereItIs) {
    auto& sign = Spawn<SL::BeepScale>();
    Run(0.35f);
    EXPECT_EQ(ScaleOf(sign), 1.0f);
    Run(3.05f);
    // Cancelling neither finishes the pulse nor returns it to 1: the sign is still at 0.75 a
    // second later.
    sign.CancelTween();
    Run(1);
    EXPECT_NEAR(ScaleOf(sign), 0.75f, 1e-3f);
}

TEST_F(TweenComponents, ATapDuringTheAnimationIsIgnoredAndALaterOneIsNot) {
    const std::string turn =
        "TweenAnimation: {type: Rotate, to: 360, relative: true, ease: InOutSine, autoPlay: false}";
    // The three sets reach the same full turn by different components, and each is tapped through
    // the one ITouchTapOnObject interface. The last brings its own animation and needs no
    // TweenAnimation beside it.
    for (const std::string& components :
         {turn + ", TweenAnimationsPlayer: {animations: ., resetTime: 1}", turn + ", PlayTweenAnimationOnTouch: {}",
          std::string("PlayFastAnimationOnClicked: {time: 1}")}) {
        SceneObject& object = Spawn("components: [" + components + "]");
        auto& target = *object.Get<PW::Interfaces::ITouchTapOnObject>();
        Step();
        for (int round = 0; round < 2; ++round) {
            for (int tap = 0; tap < 2; ++tap) {
                // The second tap of a round comes at 0.25 s, during the turn. It is still reported
                // as handled, but it must not start the turn again.
                EXPECT_TRUE(target.OnTapOnObject({}));
                Run(0.25f);
            }
            // Two waits of 0.25 s make half of the turn, and InOutSine is at exactly half there:
            // 180 of 360 degrees. A restart by the second tap would leave a smaller angle.
            EXPECT_NEAR(object.GetTransform().Angle(), 180.0f, 0.1f) << components;
            // This brings the round to 1.1 s, past the end of the turn and the resetTime of 1, so
            // the first tap of the next round counts.
            Run(0.6f);
        }
    }
}

TEST_F(TweenComponents, WhatIsMissingOrNotSelectedIsHarmless) {
    EXPECT_TRUE(Spawn<PlayTweenAnimationOnTouch>().OnTapOnObject({}));
    EXPECT_EQ(TweenShakeData().StrengthVector(), Vec3(0.0f));
    EXPECT_TRUE(log.TakeError("Not permitted : Use Vector Strength is set to False"));
}

}  // namespace
