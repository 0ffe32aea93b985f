/*
 * Checks the register that Tween keeps of the tweens on an object, where a launch replaces a
 * running tween of the same kind. Callbacks write into notes, so the tests see which of them ran
 * and in what order. Time moves only in Run, so whatever is checked straight after a launch or a
 * cancel happened inside that call.
 */
#include "framework/tween/Tween.h"
#include "framework/tween/TweenPWExtensions.h"
#include "support/EngineFixture.h"

using namespace engine;
using PW::Tween;
using testing::ElementsAre;

namespace {

class TweenRegistry : public EngineFixture {
protected:
    Callback<> Note(std::string text) {
        // The text is captured by value because the callback may run long after Note has returned.
        // With kNoOwner it hangs on no object's lifetime.
        return {kNoOwner, [this, text] { notes.push_back(text); }};
    }

    Transform& box = SceneObject::Create("Box").GetTransform();
    std::vector<std::string> notes;
};

TEST_F(TweenRegistry, ALaunchReplacesOnlyItsOwnKindAndGoesOnFromThere) {
    Tween::LaunchScale(box, 3.0f, 1, Note("old"));
    const TweenHandle move = Tween::LaunchMove(box, {4, 0, 0}, 1);
    Run(0.5f);
    const TweenHandle scale = Tween::LaunchScale(box, Vec3(4.0f), 1);
    // The replacing tween goes to the end of the list, behind the move that it leaves alone.
    EXPECT_THAT(*Tween::TweensOfObject(box), ElementsAre(move, scale));
    Run(0.5f);
    // The first tween had brought the scale from 1 to 2 when it was replaced. The new one goes
    // from 2 to 4 and is half way at 3; had it begun at 1 again, it would be at 2.5.
    EXPECT_NEAR(box.LocalScale().x, 3.0f, 1e-3f);
    EXPECT_FALSE(Tween::HasTweenOfType(box, TweenKind::Move));
    Run(1);
    // The callback of a replaced tween is dropped, neither run at the replacement nor later.
    EXPECT_TRUE(notes.empty());
    // The tweens ended at 1 s and 1.5 s and it is now 2 s, so the count does not tell how many are
    // still moving.
    EXPECT_EQ(Tween::NumberOfActiveTweens(), 1);
}

TEST_F(TweenRegistry, AReplacingCallbackRunsAtOnceAndAgainAtTheEnd) {
    Tween::LaunchScale(box, 3.0f, 1, Note("old"));
    Tween::LaunchScale(box, 2.0f, 1, Note("new"));
    // Replacing a tween runs the new callback at once. The first launch had nothing to replace, so
    // "old" is not heard.
    EXPECT_THAT(notes, ElementsAre("new"));
    Run(2);
    EXPECT_THAT(notes, ElementsAre("new", "new"));
}

TEST_F(TweenRegistry, ACallbackThatChangesTheListCostsNoOtherTweenItsPlace) {
    Tween::LaunchMove(box, {4, 0, 0}, 1);
    Tween::LaunchScale(box, 3.0f, 1);
    const TweenHandle turn = Tween::LaunchRotationZ(box, 90, 1);
    // This replaces the running scale, so its callback runs inside the launch and takes the move
    // out of the list being changed. The turn must keep its place through that.
    const TweenHandle scale =
        Tween::LaunchScale(box, 2.0f, 1, {&box, [&] { Tween::CancelTween(box, TweenKind::Move); }});
    EXPECT_THAT(*Tween::TweensOfObject(box), ElementsAre(turn, scale));
}

TEST_F(TweenRegistry, CancellingCompletesInOrderAndFindsARetaggedTween) {
    // This tween changes the scale but is listed as ScaleZ, so the launch of kind Scale below does
    // not replace it, and it is cancelled under ScaleZ.
    Tween::OnCompleteLaunchTween(box, Vec3(2.0f), 1, TweenKind::ScaleZ, Ease::Linear, 0);
    Tween::LaunchScale(box, 3.0f, 1, Note("launcher"));
    const int id = Tween::LaunchMove(box, {4, 0, 0}, 1, Note("move")).Serial();
    EXPECT_TRUE(Tween::CancelTween(box, TweenKind::Scale, Note("canceller")));
    EXPECT_TRUE(Tween::CancelTween(box, TweenKind::ScaleZ));
    // With false the tween is dropped without its callback, which is why "move" is missing from
    // the notes.
    EXPECT_TRUE(Tween::CancelTween(box, id, false));
    EXPECT_FALSE(Tween::CancelTweensInObject(box, true));
    Run(2);
    EXPECT_THAT(notes, ElementsAre("launcher", "canceller"));
    EXPECT_EQ(box.LocalScale(), Vec3(1.0f));
}

TEST_F(TweenRegistry, ClearingForgetsTweensButLetsThemFinish) {
    Tween::LaunchMove(box, {4, 0, 0}, 1, Note("end"));
    Tween::ClearDictionary();
    EXPECT_FALSE(Tween::HasTweenOfType(box, TweenKind::Move));
    Run(1);
    // The tween is no longer in the register, yet it runs to its end and calls back.
    EXPECT_THAT(notes, ElementsAre("end"));
    EXPECT_EQ(Tween::NumberOfActiveTweens(), 0);
}

TEST_F(TweenRegistry, AJumpSequenceHopsOnceAtATimeAndRestoresThePose) {
    box.SetLocalScale(Vec3(2.0f));
    EXPECT_NEAR(TweenPWExtensions::DOJumpSequence(&box, 1, 3).Duration(), 4.05f, 1e-4f);
    Run(1.7f);
    EXPECT_NEAR(box.Position().y, 3.0f, 1e-3f);
    // A second sequence on the same object is refused with an empty result while the first still
    // runs.
    EXPECT_FALSE(TweenPWExtensions::DOJumpSequence(&box, 1, 3));
    Run(2.5f);
    // 4.2 s have passed, just over the 4.05 s of the sequence, and the box is back at the place
    // and the scale it had before.
    EXPECT_EQ(box.Position(), Vec3(0.0f));
    EXPECT_EQ(box.LocalScale(), Vec3(2.0f));
}

}  // namespace
