#pragma once

#include "engine/core/Layers.h"
#include "minigames/shared/SpawnedProp.h"

namespace SL {

class DestroyerSceneController;
class DynamitePooler;

/// A charge. It sticks to the structure, can be picked up again, and blows the blocks around it away.
class DynamiteSpawned : public SpawnedProp {
public:
    engine::LayerMask constructionMask;                   ///< The layers of the blocks.
    engine::Ref<engine::SceneObject> particlesExplosion;  ///< A child, which outlives it.
    float radius = 5.0f;
    float power = 10.0f;

    bool randomRotation = true;
    bool tweenAtStart = true;  ///< Grows by `scaleMultiplyValue` as it is taken.
    float scaleMultiplyValue = 1.5f;
    engine::Vec3 positionedScale{1.0f};

    engine::Ref<DestroyerSceneController> destroyerController;
    engine::Ref<engine::Collider> constructionCol;
    bool dynamitePlaced = false;  ///< It has been let go at least once.
    bool isUsingTool = true;      ///< A finger holds it.
    bool placedOnConstruction = false;

    static void Describe(engine::Schema<DynamiteSpawned>& schema);

    void OnHandedOut(InteractableObjectSpawner& tray) override;
    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;
    bool IsOnTarget() const override { return placedOnConstruction; }

    void PlacedOnConstruction();
    void Explode();
    /// Switches the collider on after `time` seconds.
    engine::Routine EnableCol(engine::Ref<engine::Collider> collider2D, float time);

private:
    void OnStart() override;

    DynamitePooler* Pooler() const;
    bool IsOwnTray(const engine::Collider& collider) const;
    /// Its tray or the structure, whichever is found first; else null.
    engine::Collider* FindLanding() const;
    void SlideToStructure(engine::Collider& tray);
    void Miss();
    void ReleaseParticles();
};

}  // namespace SL
