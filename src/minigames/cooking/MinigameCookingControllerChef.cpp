// The chef's moods, and the number in the thought bubble.

#include "assets/AssetAddressManager.h"
#include "engine/core/Core.h"
#include "engine/render/PictureRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "framework/tween/TweenPWExtensions.h"
#include "minigames/cooking/MinigameCookingController.h"
#include "sound/SoundManager.h"

using namespace engine;
using TweenPWExtensions::DOFade;

namespace DM {
namespace {

// Switches the chef between looping idles and one-off actions, and grows or shrinks the thought
// bubbles that go with the number. PrepareChef has to run first, because it records the scales
// that SetChefNumberSprite grows the bubbles back to. The animation methods share m_chewing, a
// pending return to the basic idle, and the two bubble methods share m_thinking, so a newer call
// replaces what an older one left running.
constexpr float kNoticeDistance = 5.0f;
constexpr float kChewSeconds = 2.0f;
/// For each bubble to come or go, and for the number to fade.
constexpr float kBubbleSeconds = 0.25f;
constexpr float kRockAngle = 15.0f;
constexpr float kRockSeconds = 3.0f;
constexpr float kRockDelay = 0.1f;

bool IsNear(const Transform* place, Vec2 point) {
    return place && glm::distance(place->Position2D(), point) < kNoticeDistance;
}

TweenHandle ScaleBubble(Transform* bubble, Vec3 scale) {
    return Tweens::Scale(bubble, scale, kBubbleSeconds).SetEase(Ease::InOutSine);
}

}  // namespace

void MinigameCookingController::PrepareChef() {
    if (skeletonAnimation && !skeletonAnimationCenterTransform) {
        skeletonAnimationCenterTransform = &skeletonAnimation->GetTransform();
    }
    if (thinkingBubblesParent) {
        for (const Transform* bubble : thinkingBubblesParent->Children()) {
            // Must be read while the bubbles still have their full size, as the show and hide
            // methods shrink them to zero. A second run would append the scales again and double
            // the bubble count.
            m_startingThinkingScales.push_back(bubble->LocalScale());
        }
    }
    if (chefNumberSprite) {
        Transform& number = chefNumberSprite->GetTransform();
        // Starting at -15 degrees makes the swing even: three seconds to +15, then back again.
        number.SetLocalAngle(-kRockAngle);
        Tweens::LocalRotateZ(number, kRockAngle, kRockSeconds)
            .SetEase(Ease::InOutSine)
            .SetDelay(kRockDelay)
            .SetPingPong();
    }
}

// The pot is asked first, so it wins where both are within 5 units. This only sets the mood; where
// a piece lands is decided by colliders in DropTargetAt.
auto MinigameCookingController::ChefIdleFor(Vec2 heldAt) const -> ChefIdle {
    if (IsNear(cookingPot, heldAt)) return ChefIdle::onPot;
    return IsNear(skeletonAnimationCenterTransform, heldAt) ? ChefIdle::onChef : ChefIdle::ingredientSelected;
}

void MinigameCookingController::PlayChefIdle(ChefIdle idle) {
    // The order must match ChefIdle, whose value is the index: onChef is 2 and picks
    // idleIngredientOnChefAnim.
    const std::array animations{&idleBaseAnim, &idleIngredientSelectedAnim, &idleIngredientOnChefAnim,
                                &idleIngredientOnPotAnim};
    currentChefIdle = idle;
    // A return to the basic idle still pending from chewing would otherwise cut into the new
    // animation.
    m_chewing.Stop();
    if (skeletonAnimation) skeletonAnimation->PlayLoop(*animations[static_cast<int>(idle)]);
}

void MinigameCookingController::PlayChefAction(const std::string& animation) {
    m_chewing.Stop();
    if (!skeletonAnimation) return;
    skeletonAnimation->Play(animation);
    skeletonAnimation->QueueLoop(idleBaseAnim);
}

void MinigameCookingController::PlayChefIngredientToChefActionAnimation() {
    m_chewing.Stop();
    if (skeletonAnimation) skeletonAnimation->PlayLoop(actionIngredientToChefAnim);
    m_chewing = After(kChewSeconds, &MinigameCookingController::PlayChefBaseIdleAnimation);
}

void MinigameCookingController::PlayChefEatingSound() {
    PW::SoundManager::PlaySound(soundCrabEating);
}

void MinigameCookingController::SetChefOrderInLayer(int orderInLayer, std::string_view sortingLayer) {
    if (!skeletonAnimation) return;
    skeletonAnimation->SetSortingLayer(sortingLayer);
    skeletonAnimation->SetSortingOrder(orderInLayer);
}

void MinigameCookingController::LoadNumberPicture(int number) {
    const auto show = [this](AssetRef<Picture> picture) {
        if (chefNumberSprite) chefNumberSprite->SetPicture(std::move(picture));
    };
    const auto complain = [](const std::string&) { Log::Error("Could not load number from bundle"); };
    // With eight addresses, 0 to 7 are valid; any other number is logged and the old picture
    // stays.
    if (number < 0 || number >= std::ssize(numberResources)) return complain({});
    PW::AssetAddressManager::LoadAssetAsync<Picture>(numberResources[number], {this, show}, {this, complain});
}

void MinigameCookingController::SetChefNumberSprite(int number, float delay) {
    LoadNumberPicture(number);
    // Counts the recorded scales, not the children, so the index into m_startingThinkingScales
    // stays in range.
    const int bubbleCount = thinkingBubblesParent ? static_cast<int>(m_startingThinkingScales.size()) : 0;
    m_thinking.Kill();
    m_thinking =
        Tweens::Sequence(this).Insert(bubbleCount * kBubbleSeconds, DOFade(chefNumberSprite, 1.0f, kBubbleSeconds));
    for (int i = 0; i < bubbleCount; ++i) {
        // The bubbles follow one another: with a delay of 0.5 they start at 0.5, 0.75 and 1.0
        // seconds.
        const float start = delay + i * kBubbleSeconds;
        Transform* bubble = thinkingBubblesParent->Child(i);
        if (!bubble) break;
        bubble->SetLocalScale(Vec3(0.0f));
        m_thinking.Insert(start, ScaleBubble(bubble, m_startingThinkingScales[i]));
        // Bubbles beyond the list of sounds still grow, but silently.
        if (i >= std::ssize(soundThinkingBubbles)) continue;
        m_thinking.InsertCallback(start,
                                  {this, [sound = soundThinkingBubbles[i]] { PW::SoundManager::PlaySound(sound); }});
    }
}

void MinigameCookingController::HideChefNumberSprite(float delay) {
    m_thinking.Kill();
    m_thinking = Tweens::Sequence(this).Append(DOFade(chefNumberSprite, 0.0f, kBubbleSeconds));
    for (int i = 0; thinkingBubblesParent && i < thinkingBubblesParent->ChildCount(); ++i) {
        // The delay holds back the bubbles alone; the number starts to fade at once.
        m_thinking.Insert(delay + i * kBubbleSeconds, ScaleBubble(thinkingBubblesParent->Child(i), Vec3(0.0f)));
    }
}

}  // namespace DM
