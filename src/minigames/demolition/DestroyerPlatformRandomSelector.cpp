/*
 * Picks a random structure for the screen's shape, loads it on first use and afterwards puts the
 * same instance back together. OnStart builds a narrow and a wide list, and GetNewPlatform chooses
 * from the one that ForScreen gives. A new structure passes through OnPlatformLoaded, a known one
 * goes straight to Show, and both end with the blocks fading in. The flags m_isLoading and
 * m_isHiding mark the times when m_current is about to change, and ReplaceUnfitPlatform waits for
 * both to clear.
 */
#include "minigames/demolition/DestroyerPlatformRandomSelector.h"

#include <algorithm>

#include "assets/AssetAddressManager.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/data/DataManager.h"
#include "framework/functions/ScreenInfo.h"
#include "minigames/demolition/DestroyerPlatforms.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

using namespace engine;
namespace ScreenInfo = PW::Functions::ScreenInfo;

ENGINE_TYPE(SL::DestroyerPlatformRandomSelector);

namespace SL {
namespace {

constexpr float kFadeTime = 1.1f;

}  // namespace

void DestroyerPlatformRandomSelector::Describe(Schema<DestroyerPlatformRandomSelector>& schema) {
    schema.Field("addressedConstantPath", &DestroyerPlatformRandomSelector::addressedConstantPath)
        .Field("platformSmallRatioAddresses", &DestroyerPlatformRandomSelector::platformSmallRatioAddresses)
        .Field("platformBigRatioAddresses", &DestroyerPlatformRandomSelector::platformBigRatioAddresses)
        .Action("GetNewPlatform", &DestroyerPlatformRandomSelector::GetNewPlatform);
}

void DestroyerPlatformRandomSelector::OnVerify() const {
    for (const auto* names : {&platformSmallRatioAddresses, &platformBigRatioAddresses}) {
        for (const std::string& name : *names) {
            if (!IsAddress(*this, AddressOf(name))) Log::Error("There is no structure at {}", AddressOf(name));
        }
    }
}

std::string DestroyerPlatformRandomSelector::AddressOf(const std::string& name) const {
    // No separator is added, so addressedConstantPath must end in a slash: the default path and
    // "Tower" give "Stonelay/Demolition/Structures/Tower".
    return "Stonelay/" + addressedConstantPath + name;
}

std::vector<DestroyerPlatformRandomSelector::Structure> DestroyerPlatformRandomSelector::ListOf(
    const std::vector<std::string>& names) const {
    std::vector<Structure> structures;
    for (const std::string& name : names) structures.push_back({AddressOf(name)});
    return structures;
}

// The ratio is read on every call, so a change of screen shape counts from the next choice on. A
// ratio exactly at the limit takes the narrow list.
std::vector<DestroyerPlatformRandomSelector::Structure>& DestroyerPlatformRandomSelector::ForScreen() {
    return ScreenInfo::GetAspectRatio() > ScreenInfo::kRatioChangeSizeValue ? m_wideStructures : m_narrowStructures;
}

void DestroyerPlatformRandomSelector::OnStart() {
    m_narrowStructures = ListOf(platformSmallRatioAddresses);
    m_wideStructures = ListOf(platformBigRatioAddresses);
    GetNewPlatform();
}

void DestroyerPlatformRandomSelector::GetNewPlatform() {
    std::vector<Structure>& suited = ForScreen();
    if (suited.empty()) return Log::Error("{} lists no structure for this screen", Name());
    Structure& structure = suited[PW::DataManager::GetRandomRange(0, static_cast<int>(suited.size()))];
    if (structure.instance) return Show(structure);
    m_isLoading = true;
    // The callback holds a reference into the list until loading ends. The lists must therefore
    // not grow or be rebuilt after OnStart, or that reference would dangle.
    PW::AssetAddressManager::LoadTemplateAsync(structure.address, {this, [this, &structure](SceneObject& original) {
                                                                       OnPlatformLoaded(structure, original);
                                                                   }});
}

void DestroyerPlatformRandomSelector::OnPlatformLoaded(Structure& structure, const SceneObject& original) {
    m_isLoading = false;
    structure.instance = Instantiate(&original);
    // The poses are recorded straight after the copy is made, before physics can move a block;
    // Show rebuilds the structure from them. Only direct children count as blocks. They start
    // transparent so that Show can fade them in.
    for (Transform* block : structure.instance->GetTransform().Children()) {
        structure.blocks.push_back({block, block->LocalPosition(), block->LocalRotation()});
        if (auto* sprite = block->Get<SpriteRenderer>()) sprite->SetAlpha(0.0f);
    }
    Show(structure);
}

void DestroyerPlatformRandomSelector::Show(const Structure& structure) {
    m_current = structure.instance;
    for (const auto& [block, position, rotation] : structure.blocks) {
        // Blocks that were destroyed or switched off since are passed over and stay as they are.
        if (!block || !block->GetObject().IsActiveSelf()) continue;
        // Frozen before it is moved, so that gravity and collisions do not act on a block while
        // its neighbours are still out of place.
        DestroyerPlatforms::SetFrozen(*block, true);
        block->SetLocalPosition(position);
        block->SetLocalRotation(rotation);
    }
    // Switched on only now that the blocks are back in place.
    m_current->SetActive(true);
    SetPlatformPosition(*m_current);
    AnimatePlatform(/*fadeIn=*/false, kFadeTime);
    // Listeners are told on every showing, also when nothing had to be loaded.
    OnPlatformLoadComplete(*m_current);
}

bool DestroyerPlatformRandomSelector::ReplaceUnfitPlatform() {
    // The callback of a running hide switches off whatever m_current is by then, so a structure
    // put up in the meantime would vanish.
    if (m_isLoading || m_isHiding) return false;
    if (IsCurrentForScreen()) return true;
    HideCurrentAtOnce();
    GetNewPlatform();
    return true;
}

bool DestroyerPlatformRandomSelector::IsCurrentForScreen() {
    if (!m_current) return true;  // Nothing is on show to be replaced.
    // Structures not yet loaded have no instance and cannot match, since m_current is known to be
    // set here.
    return std::ranges::any_of(ForScreen(), [this](const Structure& suited) { return suited.instance == m_current; });
}

// Transparent, as a structure that faded out is, so that it fades in when its turn comes again.
void DestroyerPlatformRandomSelector::HideCurrentAtOnce() {
    for (const Transform* block : m_current->GetTransform().Children()) {
        if (auto* sprite = block->Get<SpriteRenderer>()) {
            // A fade still running would overwrite the alpha set on the next line.
            Tweens::KillOf(sprite);
            sprite->SetAlpha(0.0f);
        }
    }
    m_current->SetActive(false);
}

void DestroyerPlatformRandomSelector::HideCurrentPlatform(Callback<> onComplete) {
    m_isHiding = true;
    // The flag is cleared and the structure switched off before onComplete runs, so onComplete may
    // ask for the next structure at once.
    const Callback<> hide{this, [this] {
                              m_isHiding = false;
                              SetActive(m_current, false);
                          }};
    AnimatePlatform(/*fadeIn=*/true, kFadeTime, hide.Then(std::move(onComplete)));
}

void DestroyerPlatformRandomSelector::AnimatePlatform(bool fadeIn, float duration, Callback<> onComplete) {
    // Alpha 0 is the blocks gone and 1 is the blocks in view, so hiding passes true and showing
    // passes false.
    const float alpha = fadeIn ? 0.0f : 1.0f;
    TweenHandle last;
    if (m_current) {
        for (const Transform* block : m_current->GetTransform().Children()) {
            if (auto* sprite = block->Get<SpriteRenderer>()) last = Tweens::Fade(sprite, alpha, duration);
        }
    }
    // With no sprite to fade there is no tween to wait for, so the callback runs at once and a
    // hide still finishes. Otherwise the last fade carries it, which is enough because all of them
    // last equally long.
    if (!last) return onComplete();
    last.OnComplete(std::move(onComplete));
}

void DestroyerPlatformRandomSelector::SetPlatformPosition(SceneObject& structure) {
    auto* placer = structure.Get<PlaceObjectInScreenSpace>();
    if (!placer) return;
    placer->SetEnabled(true);
    placer->UpdatePosition();
}

}  // namespace SL
