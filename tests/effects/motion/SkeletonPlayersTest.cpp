/*
 * Puts a skeleton actor under a player component, starts the player and samples the actor at
 * chosen moments between the start and end of its animations. The fixture's Stage builds the pair
 * and leaves the actor in a member, so a test can look at both sides. Since both animations last
 * one second, the times passed to Run tell which phase a player must be in.
 */
#include "effects/motion/SkeletonPlayers.h"

#include "effects/motion/CameraSpaceSkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SkeletonPlayers : public EngineFixture {
protected:
    SkeletonPlayers() {
        AddContent("test_actor.skeleton",
                   "{bones: {a: {}}, skins: {red: {}}, animations: {idle: {length: 1}, bow: {length: 1}}}");
    }

    template <class T>
    T& Stage(std::string_view component) {
        // The actor's position (1, 2) is the home that the camera tests expect it to come back to,
        // and the collider is what a busy player switches off.
        T& player = Spawn<T>(fmt::format(R"(
components: [BoxCollider: {{}}, {}]
children: [{{name: Actor, position: [1, 2], components: [SkeletonAnimation: {{skeleton: test_actor}}]}}])",
                                         component));
        actor = player.template GetInChildren<SkeletonAnimation>();
        Step();
        return player;
    }

    SkeletonAnimation* actor = nullptr;
};

TEST_F(SkeletonPlayers, TheResetAnimationFollowsOnce) {
    Stage<SkeletonAnimationPlayer>(
        "SkeletonAnimationPlayer: {skeleton: Actor, animationToPlay: bow, animationToReset: idle}")
        .Play();
    EXPECT_EQ(actor->CurrentAnimation(), "bow");
    // One second of bow and one of idle are over after 2.5 s; an idle that looped would still be
    // playing.
    Run(2.5f);
    EXPECT_EQ(actor->CurrentAnimation(), "idle");
    EXPECT_FALSE(actor->IsPlaying());
}

TEST_F(SkeletonPlayers, ACharacterOnTheCameraShowsForOnePlayEvenWithoutSounds) {
    auto& player = Stage<SkeletonAttachedToCamController>(
        "SkeletonAttachedToCamController: {skeletonAnimation: Actor, animationToPlay: bow, delay: 1, useRandomSound: "
        "true}");
    // The samples fall at 0.75, 1.5 and 2.25 s, while the animation shows from 1 to 2 s.
    // PlayAnimationOnce is called again in each round and must not restart the delay: a restart at
    // 0.75 s would keep the actor hidden at 1.5 s.
    for (const bool isShown : {false, true, false}) {
        player.PlayAnimationOnce();
        Run(0.75f);
        EXPECT_EQ(actor->GetObject().IsActive(), isShown);
    }
}

TEST_F(SkeletonPlayers, ACharacterVisitsTheCameraAndIsBusyUntilItHasRested) {
    Spawn("{tag: MainCamera, position: [30, 0, -10], components: [Camera: {}]}");
    auto& player = Stage<CameraSpaceSkeletonAnimation>(
        "CameraSpaceSkeletonAnimation: {skeleton: Actor, animationName: bow, idleAnimation: idle, hideWhenNotInZone: "
        "false, setCustomZPosition: true, zPosition: 3}");
    player.PlayAnimation();
    Run(1);
    EXPECT_EQ(actor->GetTransform().Position(), Vec3(30, 0, 3));
    EXPECT_EQ(actor->CurrentAnimation(), "bow");

    Run(2);
    // Three seconds in, the actor is home but still resting, so this call must be refused: the
    // actor stays under the player and the collider stays off until the rest is over.
    player.PlayAnimation();
    EXPECT_EQ(actor->GetTransform().Parent(), &player.GetTransform());
    EXPECT_EQ(actor->GetTransform().Position(), Vec3(1, 2, 0));
    EXPECT_FALSE(player.Get<Collider>()->IsEnabled());
    Run(1);
    EXPECT_TRUE(player.Get<Collider>()->IsEnabled());

    player.PlayAnimation();
    Run(0.25f);
    // Switching the player off in the middle of a visit must not strand the actor at the camera.
    player.SetEnabled(false);
    Run(1);
    EXPECT_EQ(actor->GetTransform().Position(), Vec3(1, 2, 0));
}

TEST_F(SkeletonPlayers, ARandomSkinIsOneOfTheListedIfAny) {
    auto& dresser =
        Stage<SetSkeletonRandomSkin>("SetSkeletonRandomSkin: {skeleton: Actor, randomSkins: red, setAtStart: true}");
    Run(1.1f);
    // With nothing to choose from, the call has to leave the skin as it was.
    dresser.randomSkins.clear();
    dresser.SetRandomSkin();
    EXPECT_EQ(actor->SkinName(), "red");
}

TEST_F(SkeletonPlayers, AHiddenVisitorShowsOnlyWhileItPerformsAndRaisesItsEventLate) {
    AddContent("Bowed.asset", "type: PW.Modular.GameEvent");
    Spawn("{tag: MainCamera, position: [30, 0], components: [Camera: {}]}");
    const SceneObject& witness = Spawn(
        "components: [PW.Modular.GameEventListener: {Event: Bowed, Response: {target: ., call: SetActive, with: "
        "false}}]");
    auto& player = Stage<CameraSpaceSkeletonAnimation>(
        "CameraSpaceSkeletonAnimation: {skeleton: Actor, animationName: bow, startCameraLocalPosition: [1, 0, 0], "
        "launchEvent: true, eventToLaunch: Bowed, eventDelay: 0.75}");
    // The event is due 0.75 s after the start, so the witness is still active at 0.5 s in the
    // first round. It has been switched off by the time the second round begins at 1.1 s, when the
    // one-second performance is over as well.
    for (const bool isFirst : {true, false}) {
        EXPECT_FALSE(actor->GetObject().IsActive());
        player.PlayAnimation();
        Run(0.5f);
        EXPECT_TRUE(actor->GetObject().IsActive());
        EXPECT_EQ(actor->GetTransform().Position().x, 31);
        EXPECT_EQ(witness.IsActive(), isFirst);
        Run(0.6f);
    }
}

}  // namespace
