/*
 * Declares the seagull component: the animation names and sounds set in the scene, the running
 * score, and short methods that pair each reaction with its sound and closing loop. The Add
 * methods change only the score, and the Play methods for single reactions leave it untouched.
 * PlayEndingReaction is where the two meet.
 */
#pragma once

#include "engine/core/Component.h"
#include "minigames/cooking/Ingredient.h"
#include "sound/SoundString.h"
#include "ui/touch/TouchInterfaces.h"

namespace engine {
class SkeletonAnimation;
}

namespace SKYVALE {

/// A seagull that stands in for the chef: it keeps score of what goes into the pot, and shows how things taste.
class SeagullCookingAnimator : public engine::Component, public PW::Interfaces::ITouchTapOnObject {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::string idleBaseAnim, onTappedAnimation, eatingAnimation;
    // Good and very good share one closing loop. Sugar has no reaction animation of its own: it
    // borrows goodReaction and differs in its sound and its closing loop.
    std::string goodReaction, veryGoodReaction, afterGoodReaction, afterSugarReaction;
    std::string badReaction, veryBadReaction, afterBadReaction;
    std::string spicyReaction, afterSpicyReaction;

    SoundString eatingSound, winkSound;
    SoundString goodReactionSound, veryGoodReactionSound, sugarReactionSound;
    SoundString badReactionSound, veryBadReactionSound, spicyReactionSound;
    // Seconds from the start of eating to the reaction's sound.
    float reactionSoundsDelay = 1.0f;

    int goodTaste = 0;  ///< The score of the dish being made.

    static void Describe(engine::Schema<SeagullCookingAnimator>& schema);
    static DM::SeagullReaction VerdictOn(int score);

    void AddTasteValue(DM::SeagullReaction reaction);
    // The steps are far apart so that the stronger taste prevails. One bad taste outweighs nine
    // good ones (9 - 10 = -1, still bad), and one spicy stays spicy through four bad ones (100 -
    // 40 = 60, above the limit of 51).
    void AddGoodTaste() { goodTaste += 1; }
    void AddBadTaste() { goodTaste -= 10; }
    void AddSugar() { goodTaste += 10; }
    void AddSpicy() { goodTaste += 100; }

    /// Eats the dish, reacts to its score and forgets it.
    void PlayEndingReaction();
    void PlayEatingSound(float delay) { eatingSound.Play(delay); }
    void PlayReaction(DM::SeagullReaction reaction);
    void PlayGoodReaction() { React(goodReactionSound, goodReaction, afterGoodReaction); }
    void PlayVeryGoodReaction() { React(veryGoodReactionSound, veryGoodReaction, afterGoodReaction); }
    void PlaySugarReaction() { React(sugarReactionSound, goodReaction, afterSugarReaction); }
    void PlaySpicyReaction() { React(spicyReactionSound, spicyReaction, afterSpicyReaction); }
    void PlayBadReaction() { React(badReactionSound, badReaction, afterBadReaction); }
    void PlayVeryBadReaction() { React(veryBadReactionSound, veryBadReaction, afterBadReaction); }

    bool OnTapOnObject(engine::Vec3 worldPos) override;
    bool AllowTouch() const override { return m_allowTouch; }
    void SetAllowTouch(bool isAllowed) override { m_allowTouch = isAllowed; }

private:
    void React(const SoundString& sound, const std::string& reaction, const std::string& afterwards);

    bool m_allowTouch = true;
};

}  // namespace SKYVALE
