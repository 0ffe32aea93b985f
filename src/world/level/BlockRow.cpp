/*
 * Keeps blocks in a deque that mirrors their order along x, so both ends are at hand without a
 * search. PositionInstance makes the row longer, and the recycling passes take a block off one
 * end, shift it by the length of the whole row and put it on the other. Total length and order
 * stay the same, so neighbours go on touching.
 */
#include "world/level/BlockRow.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Terrain.h"
#include "framework/constants/Cam.h"

using namespace engine;

ENGINE_TYPE(SL::TerrainPlatPlain);

namespace SL {
namespace {

/// For scenery that overhangs its block, and for what the camera will see by the next pass.
constexpr float kSightMargin = 30.0f;

bool IsGround(const Transform* part) {
    return part->Get<Terrain>() || part->Get<TerrainPlatPlain>() || part->Name() == "GroundWithHole";
}

// A block without ground, or whose ground has no collider, counts as 0 long, so the next block
// starts at the same x.
float LengthOf(const Transform& block) {
    const auto ground = std::ranges::find_if(block.Children(), IsGround);
    const Collider* collider = ground != block.Children().end() ? (*ground)->Get<Collider>() : nullptr;
    return collider ? collider->WorldBounds().Size().x : 0.0f;
}

}  // namespace

SceneObject& BlockRow::PositionInstance(const SceneObject& blockTemplate, Transform& root) {
    const Vec3 position = root.Position() + Vec3(m_length, 0.0f, 0.0f);
    SceneObject& block = *Instantiate(&blockTemplate, {.parent = &root, .position = position});
    m_blocks.push_back({&block.GetTransform(), position.x, LengthOf(block.GetTransform())});
    m_length += m_blocks.back().length;
    return block;
}

// A length of 0 covers both the empty row and one whose shifts would move nothing, which would
// keep the loop running forever.
void BlockRow::RecycleBehind(float x) {
    while (m_length > 0.0f && m_blocks.front().left < x && !IsInSight(m_blocks.front())) RepositionInstance();
}

void BlockRow::RecycleAhead(float x) {
    while (m_length > 0.0f && m_blocks.back().left > x && !IsInSight(m_blocks.back())) RepositionInstanceAtFirst();
}

void BlockRow::CenterOn(float x) {
    if (m_length <= 0.0f) return;
    // Three blocks of 100 centred on 1000 give a start of 850. The first loop stops with the front
    // at 900, and the second brings one block back, so the row runs from 800 to 1100.
    const float start = x - m_length / 2.0f;
    while (m_blocks.front().left < start) RepositionInstance();
    while (m_blocks.front().left > start) RepositionInstanceAtFirst();
}

bool BlockRow::IsInSight(const Block& block) {
    const Camera* camera = PW::Constants::Cam::Main();
    if (!camera) return false;
    const Area view = camera->VisibleRect();
    return block.left < view.max.x + kSightMargin && block.left + block.length > view.min.x - kSightMargin;
}

void BlockRow::RepositionInstance() {
    Shift(m_blocks.front(), m_length);
    m_blocks.push_back(m_blocks.front());
    m_blocks.pop_front();
}

void BlockRow::RepositionInstanceAtFirst() {
    Shift(m_blocks.back(), -m_length);
    m_blocks.push_front(m_blocks.back());
    m_blocks.pop_back();
}

void BlockRow::Shift(Block& block, float distance) {
    block.left += distance;
    if (block.transform) block.transform->SetPosition(WithX(block.transform->Position(), block.left));
}

}  // namespace SL
