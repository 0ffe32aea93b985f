#pragma once

#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"

namespace engine {

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{0.0f};
    Vec2 normal{0.0f};
    float distance = 0.0f;
};

/// The 2D space as a whole. Queries find triggers too, and see every change made before them.
namespace Physics {

Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// The layers that `layer` collides with and notices; at first all. The matrix is kept symmetric.
LayerMask LayerCollisionMask(int layer);
void SetLayerCollisionMask(int layer, LayerMask mask);

/// The nearest hit. A ray that starts inside a collider hits it at distance 0.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask = LayerMask::All());

// Lowest z first. The forms without "All" give the first one or null, and allocate nothing.
Collider* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::All());
Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::All());
Collider* OverlapBox(Vec2 center, Vec2 size, LayerMask mask = LayerMask::All());
std::vector<Collider*> OverlapPointAll(Vec2 point, LayerMask mask = LayerMask::All());
std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::All());
std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask = LayerMask::All());

}  // namespace Physics
}  // namespace engine
