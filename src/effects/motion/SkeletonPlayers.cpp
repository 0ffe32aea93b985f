/*
 * Drives skeleton characters in three ways. One player chains a reset animation after the
 * requested one; another shows a hidden character, plays a sound and an animation, and hides it
 * again; the third picks a random skin. The first two rely on the skeleton's onComplete callback
 * to take their next step.
 */
#include "effects/motion/SkeletonPlayers.h"

#include "engine/core/Core.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

ENGINE_TYPE(SkeletonAnimationPlayer);
ENGINE_TYPE(SkeletonAttachedToCamController);
ENGINE_TYPE(SetSkeletonRandomSkin);

namespace {

constexpr float kFirstSkinDelay = 1.0f;

bool IsSkinName(const Object& owner, std::string_view name) {
    // The reference cast throws for any other owner, so this check fits only fields of
    // SetSkeletonRandomSkin.
    const SkeletonAnimation* skeleton = dynamic_cast<const SetSkeletonRandomSkin&>(owner).skeleton;
    return skeleton && skeleton->GetSkeleton() && skeleton->GetSkeleton()->FindSkin(name);
}

}  // namespace

void SkeletonAnimationPlayer::Describe(Schema<SkeletonAnimationPlayer>& schema) {
    schema.Field("skeleton", &SkeletonAnimationPlayer::skeleton)
        .Field("animationToPlay", &SkeletonAnimationPlayer::animationToPlay,
               &IsAnimationOf<&SkeletonAnimationPlayer::skeleton>)
        .Field("animationToReset", &SkeletonAnimationPlayer::animationToReset,
               &IsAnimationOf<&SkeletonAnimationPlayer::skeleton>)
        .Action("Play", &SkeletonAnimationPlayer::Play);
}

void SkeletonAnimationPlayer::OnWake() {
    if (skeleton) animationsNameList = skeleton->AnimationNames();
}

void SkeletonAnimationPlayer::Play() {
    if (skeleton && !animationToPlay.empty())
        skeleton->Play(animationToPlay, {.onComplete = {this, &SkeletonAnimationPlayer::PlayReset}});
}

void SkeletonAnimationPlayer::PlayReset() {
    if (skeleton && !animationToReset.empty()) skeleton->Play(animationToReset);
}

void SkeletonAttachedToCamController::Describe(Schema<SkeletonAttachedToCamController>& schema) {
    schema.Field("skeletonAnimation", &SkeletonAttachedToCamController::skeletonAnimation)
        .Field("animationToPlay", &SkeletonAttachedToCamController::animationToPlay,
               &IsAnimationOf<&SkeletonAttachedToCamController::skeletonAnimation>)
        .Field("delay", &SkeletonAttachedToCamController::delay)
        .Field("useRandomSound", &SkeletonAttachedToCamController::useRandomSound)
        .Field("sound", &SkeletonAttachedToCamController::sound)
        .Field("randomSounds", &SkeletonAttachedToCamController::randomSounds)
        .Action("PlayAnimationOnce", &SkeletonAttachedToCamController::PlayAnimationOnce);
}

void SkeletonAttachedToCamController::PlayAnimationOnce() {
    // The exchange closes the gate before the task begins, so a second call during the delay
    // starts nothing. Hide opens it again, and its call from OnStart opens it for the first time.
    if (std::exchange(m_allowAnimation, false)) StartTask(PlayCR());
}

Routine SkeletonAttachedToCamController::PlayCR() {
    // Without a delay the routine goes straight on.
    if (delay > 0.0f) co_await Seconds(delay);
    SetActive(skeletonAnimation, true);
    if (!useRandomSound) {
        sound.Play();
    } else if (!randomSounds.empty()) {
        Random::Pick(randomSounds).Play();
    }
    const Callback<> hide{this, &SkeletonAttachedToCamController::Hide};
    // If nothing starts to play, no completion will come. Hiding at once keeps the character from
    // staying on screen and the gate from staying closed.
    if (!skeletonAnimation || !skeletonAnimation->Play(animationToPlay, {.onComplete = hide})) Hide();
}

void SkeletonAttachedToCamController::Hide() {
    // Ends every run, whether the animation completed or never began.
    SetActive(skeletonAnimation, false);
    m_allowAnimation = true;
}

void SetSkeletonRandomSkin::Describe(Schema<SetSkeletonRandomSkin>& schema) {
    schema.Field("skeleton", &SetSkeletonRandomSkin::skeleton)
        .Field("randomSkins", &SetSkeletonRandomSkin::randomSkins, &IsSkinName)
        .Field("setAtStart", &SetSkeletonRandomSkin::setAtStart)
        .Action("SetRandomSkin", &SetSkeletonRandomSkin::SetRandomSkin);
}

void SetSkeletonRandomSkin::OnStart() {
    if (setAtStart) Start(SetSkinLaterCR());
}

Routine SetSkeletonRandomSkin::SetSkinLaterCR() {
    co_await Seconds(kFirstSkinDelay);
    SetRandomSkin();
}

void SetSkeletonRandomSkin::SetRandomSkin() {
    if (!skeleton || randomSkins.empty()) return;
    // The pick does not exclude the skin already worn, so a call may change nothing visible.
    skeleton->SetSkin(Random::Pick(randomSkins));
    // Follows the skin change, so that the colors are reset with the new skin in place.
    skeleton->ResetSlotColors();
}
