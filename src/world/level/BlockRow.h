#pragma once

#include <deque>

#include "engine/core/Component.h"

namespace SL {

/// Marks a block's ground when that is a plain collider instead of terrain.
class TerrainPlatPlain : public engine::Component {};

/// Blocks laid end to end along x, from the position of a root. It becomes an endless road by moving blocks from one
/// end to the other, which keeps their order and never takes one away in sight of the camera.
class BlockRow {
public:
    /// Beyond this, positions get too coarse for smooth physics, and an endless road starts anew.
    static constexpr float kFarthestX = 25000.0f;

    /// Lays a copy at the front. Its length is that of the collider of its first child that is ground.
    engine::SceneObject& PositionInstance(const engine::SceneObject& blockTemplate, engine::Transform& root);
    /// Moves the blocks that begin left of `x` to the front.
    void RecycleBehind(float x);
    /// Moves the blocks that begin right of `x` to the back.
    void RecycleAhead(float x);
    /// Turns the loop until its middle is near `x`, whatever the camera sees.
    void CenterOn(float x);
    /// Moves the leftmost block to the front. The row must not be empty.
    void RepositionInstance();
    /// Moves the rightmost block to the back. The row must not be empty.
    void RepositionInstanceAtFirst();

    float Length() const { return m_length; }

private:
    struct Block {
        engine::Ref<engine::Transform> transform;
        float left = 0.0f;  ///< In the world.
        float length = 0.0f;
    };

    static bool IsInSight(const Block& block);

    static void Shift(Block& block, float distance);

    std::deque<Block> m_blocks;  ///< From left to right.
    float m_length = 0.0f;
};

}  // namespace SL
