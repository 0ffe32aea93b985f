/*
 * Turns a tap into a one-shot animation, a sound, a signal to listeners and an optional hop.
 * OnTapOnObject leads to PlayAnimation, which ignores the tap while m_playingTouchAnimation is
 * set. Perform sets that flag, and OnAnimCompleted either clears it or switches the whole object
 * off. Enabling the component with an idle animation starts the idle loop and clears the flag too.
 */
#include "effects/touch/PlaySkeletonAnimationOnClicked.h"

#include "engine/core/Core.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/tween/TweenPWExtensions.h"
#include "sound/SoundManager.h"

using namespace engine;

ENGINE_TYPE(PlaySkeletonAnimationOnClicked);

void PlaySkeletonAnimationOnClicked::Describe(Schema<PlaySkeletonAnimationOnClicked>& schema) {
    using Self = PlaySkeletonAnimationOnClicked;
    schema.Field("skeletonAnimation", &Self::skeletonAnimation)
        .Field("idleAnimationName", &Self::idleAnimationName, &IsAnimationOf<&Self::skeletonAnimation>)
        .Field("touchAnimationName", &Self::touchAnimationName, &IsAnimationOf<&Self::skeletonAnimation>)
        .Field("afterTouchidleAnimationName", &Self::afterTouchidleAnimationName)
        .Field("resetAfterAnimation", &Self::resetAfterAnimation)
        .Field("desactivateAfterAnim", &Self::desactivateAfterAnim)
        .Field("allowTouch", &Self::allowTouch)
        .Field("allowLongTouchToPass", &Self::allowLongTouchToPass)
        .Field("useDeprecatedString", &Self::useDeprecatedString)
        .Field("soundToPlay", &Self::soundToPlay)
        .Field("actionSound", &Self::actionSound)
        .Field("soundDelay", &Self::soundDelay)
        .Field("soundPitch", &Self::soundPitch)
        .Field("doJump", &Self::doJump)
        .Field("doJumpParams", &Self::doJumpParams)
        .Action(
            "PlayAnimation", +[](Self& self) { self.PlayAnimation(); });
}

void PlaySkeletonAnimationOnClicked::OnEnable() {
    if (idleAnimationName.empty() || !skeletonAnimation) return;
    m_playingTouchAnimation = false;
    skeletonAnimation->PlayLoop(idleAnimationName);
    // A name with "None" anywhere in it counts as no choice. The idle's name is written into the
    // field itself, so OnAnimCompleted later finds the two equal and accepts taps again.
    if (afterTouchidleAnimationName.empty() || afterTouchidleAnimationName.find("None") != std::string::npos) {
        afterTouchidleAnimationName = idleAnimationName;
    }
}

bool PlaySkeletonAnimationOnClicked::OnTapOnObject(Vec3 worldPos) {
    PlayAnimation(worldPos);
    return allowLongTouchToPass;
}

void PlaySkeletonAnimationOnClicked::PlayAnimation(Vec3 worldPos) {
    if (m_playingTouchAnimation) return;
    if (!touchAnimationName.empty() && skeletonAnimation) Perform(worldPos);
    // The hop needs no touch animation. Without one nothing sets the flag, so each tap starts
    // another hop.
    if (!doJump) return;
    TweenPWExtensions::DOJumpSequence(&GetTransform(), doJumpParams.x, std::trunc(doJumpParams.y))
        .SetDelay(doJumpParams.z);
}

void PlaySkeletonAnimationOnClicked::Perform(Vec3 worldPos) {
    // The flag takes the result of Play, so an animation that could not start does not block later
    // taps.
    m_playingTouchAnimation = skeletonAnimation->Play(
        touchAnimationName, {.onComplete = {this, &PlaySkeletonAnimationOnClicked::OnAnimCompleted}});
    PlaySound();
    // The loop is queued behind the one-shot. An object about to be switched off needs no
    // follow-up.
    if (!desactivateAfterAnim) {
        const bool rests = resetAfterAnimation && !afterTouchidleAnimationName.empty();
        skeletonAnimation->QueueLoop(rests ? afterTouchidleAnimationName : touchAnimationName);
    }
    m_onClickedAction.Invoke(*this, worldPos);
}

void PlaySkeletonAnimationOnClicked::PlaySound() const {
    if (useDeprecatedString && !soundToPlay.empty())
        return PW::SoundManager::PlaySoundWithDelay(soundToPlay, soundDelay);
    if (soundDelay > 0.0f) return actionSound.Play(soundDelay);
    // Play may give no sound, so the pitch is set only on one that exists.
    if (const SMSoundPtr sound = actionSound.Play()) sound->SetPitch(soundPitch);
}

void PlaySkeletonAnimationOnClicked::OnAnimCompleted() {
    if (desactivateAfterAnim) return GetObject().SetActive(false);
    if (afterTouchidleAnimationName == idleAnimationName) m_playingTouchAnimation = false;
}
