/*
 * Turns the tastes that go into a dish into one score, and the score into a reaction with sound
 * and animation. AddTasteValue adds to goodTaste for each ingredient, and PlayEndingReaction reads
 * the sum, clears it and plays the verdict. Every reaction ends in React, which queues eating, the
 * reaction and a closing loop on the skeleton. The points added in the header and the limits in
 * kVerdicts depend on each other, so a change to one calls for a check of the other.
 */
#include "minigames/cooking/SeagullCookingAnimator.h"

#include "engine/core/Core.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;
using enum DM::SeagullReaction;

ENGINE_TYPE(SKYVALE::SeagullCookingAnimator);

namespace SKYVALE {
namespace {

// Only the eating sound uses this delay; the reaction's own sound waits for reactionSoundsDelay.
constexpr float kGulpDelay = 0.3f;

/// Each reaction with the lowest score that earns it.
constexpr std::pair<int, DM::SeagullReaction> kVerdicts[] = {
    {51, spicy}, {10, sugar}, {2, very_good}, {0, good}, {-1, bad}};

}  // namespace

void SeagullCookingAnimator::Describe(Schema<SeagullCookingAnimator>& schema) {
    using Self = SeagullCookingAnimator;
    const TextRule isAnimation = &IsAnimationOf<&Self::skeleton>;
    schema.Field("skeleton", &Self::skeleton)
        .Field("idleBaseAnim", &Self::idleBaseAnim, isAnimation)
        .Field("onTappedAnimation", &Self::onTappedAnimation, isAnimation)
        .Field("eatingAnimation", &Self::eatingAnimation, isAnimation)
        .Field("goodReaction", &Self::goodReaction, isAnimation)
        .Field("veryGoodReaction", &Self::veryGoodReaction, isAnimation)
        .Field("afterGoodReaction", &Self::afterGoodReaction, isAnimation)
        .Field("afterSugarReaction", &Self::afterSugarReaction, isAnimation)
        .Field("badReaction", &Self::badReaction, isAnimation)
        .Field("veryBadReaction", &Self::veryBadReaction, isAnimation)
        .Field("afterBadReaction", &Self::afterBadReaction, isAnimation)
        .Field("spicyReaction", &Self::spicyReaction, isAnimation)
        .Field("afterSpicyReaction", &Self::afterSpicyReaction, isAnimation)
        .Field("eatingSound", &Self::eatingSound)
        .Field("winkSound", &Self::winkSound)
        .Field("goodReactionSound", &Self::goodReactionSound)
        .Field("veryGoodReactionSound", &Self::veryGoodReactionSound)
        .Field("sugarReactionSound", &Self::sugarReactionSound)
        .Field("badReactionSound", &Self::badReactionSound)
        .Field("veryBadReactionSound", &Self::veryBadReactionSound)
        .Field("spicyReactionSound", &Self::spicyReactionSound)
        .Field("reactionSoundsDelay", &Self::reactionSoundsDelay)
        .Field("goodTaste", &Self::goodTaste)
        .Field("AllowTouch", &Self::m_allowTouch);
}

DM::SeagullReaction SeagullCookingAnimator::VerdictOn(int score) {
    // The rows must run from the highest limit to the lowest, since the first one reached wins.
    // One spicy and two bad tastes make 100 - 20 = 80, which is spicy; one sugar and one bad make
    // 0, which is good. A single bad taste makes -10, below every row, and so is very_bad.
    for (const auto& [lowestScore, reaction] : kVerdicts) {
        if (score >= lowestScore) return reaction;
    }
    return very_bad;
}

// The strength of a taste is not scored: very_good counts the same as good, and very_bad the same
// as bad.
void SeagullCookingAnimator::AddTasteValue(DM::SeagullReaction reaction) {
    switch (reaction) {
        case good:
        case very_good:
            return AddGoodTaste();
        case bad:
        case very_bad:
            return AddBadTaste();
        case spicy:
            return AddSpicy();
        case sugar:
            return AddSugar();
    }
}

void SeagullCookingAnimator::PlayEndingReaction() {
    PlayEatingSound(kGulpDelay);
    // The score is set to zero as it is read, so the next dish starts afresh.
    PlayReaction(VerdictOn(std::exchange(goodTaste, 0)));
}

// Leaves the score alone, so a reaction can be shown while a dish is still being made.
void SeagullCookingAnimator::PlayReaction(DM::SeagullReaction reaction) {
    switch (reaction) {
        case good:
            return PlayGoodReaction();
        case very_good:
            return PlayVeryGoodReaction();
        case bad:
            return PlayBadReaction();
        case very_bad:
            return PlayVeryBadReaction();
        case spicy:
            return PlaySpicyReaction();
        case sugar:
            return PlaySugarReaction();
    }
}

void SeagullCookingAnimator::React(const SoundString& sound, const std::string& reaction,
                                   const std::string& afterwards) {
    // The sound's delay covers the eating animation that comes first. If that animation changes in
    // length, reactionSoundsDelay has to follow, or sound and reaction drift apart. Without a
    // skeleton the sound still plays.
    sound.Play(reactionSoundsDelay);
    if (!skeleton) return;
    skeleton->Play(eatingAnimation);
    skeleton->Queue(reaction);
    skeleton->QueueLoop(afterwards);
}

// A tap replaces the running animation and then settles into the idle loop, even when a reaction's
// closing loop was playing before.
bool SeagullCookingAnimator::OnTapOnObject(Vec3) {
    if (skeleton) {
        skeleton->Play(onTappedAnimation);
        skeleton->QueueLoop(idleBaseAnim);
    }
    winkSound.Play();
    return true;
}

}  // namespace SKYVALE
