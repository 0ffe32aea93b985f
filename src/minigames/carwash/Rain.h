#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace SL {

class RainMaker;

/// Falls ever faster the way it points, until it has left the screen.
class SpawnedDrop final : public engine::Component {
public:
    float speed = 1.0f;
    float gravityForce = 9.8f;
    engine::Ref<RainMaker> rainMaker;
    int index = 0;  ///< In the pool.

    static void Describe(engine::Schema<SpawnedDrop>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Collider> m_col;
    float m_time = 0.0f;
    int m_tick = 0;
};

/// Lets the drops of a pool fall in turn. When the pool has come round, the oldest drop is taken wherever it is.
class RainMaker final : public engine::Component {
public:
    engine::Ref<SpawnedDrop> rainTemplate;
    bool animate = false;  ///< The tap.
    int maxNumberOfDrops = 200;
    float timeToInstantiate = 0.2f;  ///< Seconds between two drops; there is at most one a frame.
    float angle = 30.0f;             ///< The whole fan, in degrees.
    float randomPosForce = 0.5f;     ///< How far from the emitter a drop may start.
    float dropSpeed = 2.0f;
    std::vector<engine::Ref<SpawnedDrop>> rainDrops;
    std::vector<engine::Ref<engine::Transform>> DropTransforms;

    static void Describe(engine::Schema<RainMaker>& schema);

    /// Hides the drop at the emitter.
    void ResetDrop(const engine::SceneMember& drop);
    /// Does nothing: a drop falls by itself.
    void MakeThisTinyDropFallDown(const engine::SceneObject&) {}

private:
    void OnStart() override;
    void OnUpdate() override;
    void Emit();

    int m_currIndex = 0;
    float m_timer = 0.0f;
};

}  // namespace SL
