// The pot, and the layers of soup in it.

#include "effects/materials/SetMaterialOffset.h"
#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/PictureRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/constants/SortingLayers.h"
#include "minigames/cooking/MinigameCookingController.h"
#include "sound/SoundManager.h"

using namespace engine;
using PW::SoundManager;

namespace DM {
namespace {

// The pot's back is sorted this far under its other parts, so whatever is sorted in between shows
// up inside the pot. With the pot at order 20 the back gets 10, which leaves 11 to 19 for the
// contents.
constexpr int kBackBelowPot = 10;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kSplashSoundDelay = 0.33f;
constexpr float kSplashStrength = 0.7f;
constexpr int kSplashVibrato = 5;

}  // namespace

// This has to run while the pot is at rest. PulsePot and CalmPot both work from the scale noted
// here, so a scale read in the middle of a pulse would become the new resting size.
void MinigameCookingController::RecordPot() {
    m_cookingPotStartSortingLayer = PW::Constants::SortingLayers::Default;
    if (!cookingPot) return;
    m_startingPotScale = cookingPot->LocalScale();
    m_cookingPotStartPosition = cookingPot->Position();
    if (const auto* look = cookingPot->Get<Renderer>()) m_cookingPotStartOrderInLayer = look->SortingOrder();
}

// Inactive parts are included, so that one switched on later is already sorted with the rest.
void MinigameCookingController::SetCookingPotOrderInLayer(int orderInLayer, std::string_view sortingLayer) {
    if (!cookingPot) return;
    for (PictureRenderer* part : cookingPot->GetAllInChildren<PictureRenderer>(Inactive::Include)) {
        part->SetSortingLayer(sortingLayer);
        part->SetSortingOrder(orderInLayer);
    }
    // The back comes after the loop, because the loop would give it the front's order if it lies
    // below the pot.
    if (!cookingPotBack) return;
    cookingPotBack->SetSortingLayer(sortingLayer);
    cookingPotBack->SetSortingOrder(orderInLayer - kBackBelowPot);
}

// Calming the pot first lets a repeated call start again from the resting scale, with no second
// pulse on top of the first.
void MinigameCookingController::PulsePot() {
    CalmPot();
    Tweens::Scale(cookingPot, m_startingPotScale * kPulseScale, kPulseSeconds).SetEase(Ease::InOutSine).SetPingPong();
}

// Killing a tween leaves the pot at whatever size it had reached, so the recorded scale is put
// back by hand.
void MinigameCookingController::CalmPot() {
    if (!cookingPot) return;
    Tweens::KillOf(cookingPot);
    cookingPot->SetLocalScale(m_startingPotScale);
}

void MinigameCookingController::ShakePot(float strength, int vibrato) {
    m_potShake.Complete();  // A shake ends where it began, so none may begin in the middle of another.
    m_potShake = Tweens::ShakeScale(cookingPot, strength, kPotShakeSeconds, {.vibrato = vibrato});
}

void MinigameCookingController::ResetInsideIngredients() {
    // The layouts start at the smallest number of ingredients: if that is 3 and the target is 5,
    // the index is 2. An index outside the list gives no layout, and the layers then keep their
    // poses but are still emptied and hidden.
    const int layoutIndex = currentTargetNumberOfIngredients - SmallestNumber();
    const Transforms& layouts = soupMaterialsPositionsAndScalesByNumber;
    const Transform* layout =
        layoutIndex >= 0 && layoutIndex < std::ssize(layouts) ? layouts[layoutIndex].Get() : nullptr;

    for (int i = 0; soupMaterialsParent && i < soupMaterialsParent->ChildCount(); ++i) {
        Transform& layer = *soupMaterialsParent->Child(i);
        if (const Transform* pose = layout ? layout->Child(i) : nullptr) {
            layer.SetPosition(pose->Position());
            layer.SetLocalScale(pose->LocalScale());
        }
        if (auto* level = layer.Get<SetMaterialOffset>()) level->SetYOffset(startSoupOffsetYValue);
        SetActive(&layer, false);
    }
    for (int i = 0; soupLateralNumbersParent && i < soupLateralNumbersParent->ChildCount(); ++i) {
        // A negative index matches no child, so every set of numbers is hidden.
        SetActive(soupLateralNumbersParent->Child(i), i == layoutIndex);
    }
}

void MinigameCookingController::SplashIntoPot() {
    SoundManager::PlayRandomSound(soundsBubbles);
    SoundManager::PlayRandomSoundWithDelay(soundsSplash, kSplashSoundDelay);
    SoundManager::PlaySound(soundCauldronRattle);
    if (particles_IngredientEntered) particles_IngredientEntered->Play();
    ShakePot(kSplashStrength, kSplashVibrato);
}

// Expects ResetInsideIngredients to have hidden the layers first. The rise is given its start
// value explicitly, so a layer that was raised before begins from the bottom again.
void MinigameCookingController::RaiseSoupLayer(int index, const AssetRef<Material>& material) {
    const Transform* layer = soupMaterialsParent ? soupMaterialsParent->Child(index) : nullptr;
    if (!layer) return;
    SetActive(layer, true);
    if (auto* look = layer->Get<Renderer>()) look->SetSharedMaterial(material);
    if (auto* level = layer->Get<SetMaterialOffset>()) {
        level->TweenYOffset(startSoupOffsetYValue, targetSoupOffsetYValue, insideIngredientUpTweenTime, 0.0f);
    }
}

void MinigameCookingController::PlayCauldronRattleEnd() {
    SoundManager::PlaySound(soundCauldronRattleEnd);
}

}  // namespace DM
