#pragma once

#include "engine/core/Component.h"

namespace SL {

class DestroyerSceneController;

/// A structure. Its blocks stand frozen until the charges go off.
class DestroyerPlatforms : public engine::Component {
public:
    /// A frozen block neither falls nor is in the way.
    static void SetFrozen(const engine::SceneMember& block, bool isFrozen);

    void SetReadyToExplode() { SetAllFrozen(false); }
    void UpdatePlatformSoundTimers();

private:
    void OnStart() override;
    void SetAllFrozen(bool isFrozen);
};

/// A block that thuds when it falls from high up to the ground.
class PlatformSound : public engine::Component {
public:
    engine::Ref<DestroyerSceneController> destroyer;
    float distToGround = 100.0f;  ///< At the start.
    bool alreadyPlayed = false;

    void OnCollisionEnter3D(const engine::Collision3D& collision) override;
    /// Counts this frame towards the time after which it may thud again.
    void UpdateSoundTimer();

private:
    void OnStart() override;

    float m_timer = 0.0f;
};

}  // namespace SL
