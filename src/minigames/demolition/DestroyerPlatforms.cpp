/*
 * Holds a structure's blocks still or hands them over to physics, and lets falling blocks sound
 * when they hit the ground. SetFrozen switches a single block and SetAllFrozen the whole
 * structure, which starts out frozen. Each PlatformSound notes its height at the start and uses it
 * on collision to decide whether the fall is worth a sound.
 */
#include "minigames/demolition/DestroyerPlatforms.h"

#include "engine/core/Core.h"
#include "engine/physics/Physics3D.h"
#include "framework/constants/Layers.h"
#include "minigames/demolition/DestroyerSceneController.h"
#include "minigames/demolition/DynamitePooler.h"
#include "minigames/shared/Lookup.h"
#include "sound/SoundManager.h"

using namespace engine;

ENGINE_TYPE(SL::DestroyerPlatforms);
ENGINE_TYPE(SL::PlatformSound);

namespace SL {
namespace {

/// Blocks that start no higher than this fall silently.
constexpr float kSilentHeight = 3.5f;
constexpr float kSoundPause = 1.5f;

}  // namespace

void DestroyerPlatforms::OnStart() {
    SetAllFrozen(true);
    if (auto* pooler = Lookup::Below<DynamitePooler>(GetTransform().Root())) pooler->destroyerPlatforms = this;
}

// A frozen block ignores forces and gravity, and as a trigger it neither pushes nor stops other
// bodies.
void DestroyerPlatforms::SetFrozen(const SceneMember& block, bool isFrozen) {
    if (auto* body = block.Get<Body3D>()) {
        body->SetKinematic(isFrozen);
        body->SetUseGravity(!isFrozen);
    }
    if (auto* box = block.Get<BoxCollider3D>()) box->SetTrigger(isFrozen);
}

void DestroyerPlatforms::SetAllFrozen(bool isFrozen) {
    for (const Transform* block : GetAllInChildren<Transform>()) SetFrozen(*block, isFrozen);
}

void DestroyerPlatforms::UpdatePlatformSoundTimers() {
    // Blocks do not count time by themselves. Each call adds one frame's time, so this belongs in
    // a per-frame update.
    for (PlatformSound* block : GetAllInChildren<PlatformSound>()) block->UpdateSoundTimer();
}

void PlatformSound::OnStart() {
    destroyer = Lookup::Above<DestroyerSceneController>(*this);
    const SceneObject* ground = destroyer ? destroyer->groundCollider.Get() : FindObject("ground collider");
    // Measured once, at the start, so it is the height the block falls from and not its height on
    // impact. A block at 5 over ground at 1 gets 4, which is above the silent limit of 3.5.
    if (ground) distToGround = std::abs(GetTransform().Position().y - ground->GetTransform().Position().y);
}

void PlatformSound::OnCollisionEnter3D(const Collision3D& collision) {
    const bool isGround = collision.other.Layer() == Constants::Layers::GroundForWheels;
    if (!isGround || distToGround <= kSilentHeight || alreadyPlayed || !destroyer) return;
    PW::SoundManager::PlayRandomSound(destroyer->platformTouchedGroundSounds);
    alreadyPlayed = true;
}

void PlatformSound::UpdateSoundTimer() {
    if (!alreadyPlayed) return;
    m_timer += Time::Delta();
    if (m_timer > kSoundPause) alreadyPlayed = false;
}

}  // namespace SL
