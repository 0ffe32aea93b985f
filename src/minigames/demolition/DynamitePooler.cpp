/*
 * Holds the charges in the order they settled and runs the blasts as a routine over many frames.
 * ExplodeAll or the explodeAll flag starts it, and the list is emptied only after the last pause.
 */
#include "minigames/demolition/DynamitePooler.h"

#include "engine/core/Core.h"
#include "minigames/demolition/DestroyerPlatforms.h"
#include "minigames/demolition/DynamiteSpawned.h"

using namespace engine;

ENGINE_TYPE(SL::DynamitePooler);

namespace SL {
namespace {

// Seconds between two blasts.
constexpr float kDetonatorPace = 0.35f;
constexpr float kFlagPace = 0.5f;

}  // namespace

void DynamitePooler::Describe(Schema<DynamitePooler>& schema) {
    schema.Field("spawnsParent", &DynamitePooler::spawnsParent)
        .Field("onPlatformAppearingSound", &DynamitePooler::onPlatformAppearingSound)
        .Field("explodeAll", &DynamitePooler::explodeAll)
        .Action("ExplodeAll", &DynamitePooler::ExplodeAll);
}

void DynamitePooler::OnStart() {
    if (!destroyerPlatforms) destroyerPlatforms = FindFirst<DestroyerPlatforms>();
    if (!spawnsParent) spawnsParent = &GetTransform();
}

void DynamitePooler::OnUpdate() {
    // The flag is taken back only when there are charges. Set on an empty list, it stays and fires
    // once one settles.
    if (!dynamiteSpawns.empty() && std::exchange(explodeAll, false)) Start(ExplodingFireworks(kFlagPace));
}

void DynamitePooler::ExplodeAll() {
    if (!dynamiteSpawns.empty()) Start(ExplodingFireworks(kDetonatorPace));
}

void DynamitePooler::SetPlatform(SceneObject& structure) {
    if (auto* platforms = structure.Get<DestroyerPlatforms>()) destroyerPlatforms = platforms;
    if (!std::exchange(m_firstPlatform, false)) onPlatformAppearingSound.Play();
}

Routine DynamitePooler::ExplodingFireworks(float waitTime) {
    if (destroyerPlatforms) destroyerPlatforms->SetReadyToExplode();
    // The list can grow during the pause, so it is read by index and its size is checked anew.
    // Three charges at 0.35 s go off at 0, 0.35 and 0.7 s; the list is cleared at 1.05 s.
    for (std::size_t i = 0; i < dynamiteSpawns.size(); ++i) {
        if (DynamiteSpawned* charge = dynamiteSpawns[i]) charge->Explode();
        co_await Seconds(waitTime);
    }
    dynamiteSpawns.clear();
}

}  // namespace SL
