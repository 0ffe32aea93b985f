#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Two solid colliders touch, as one of them sees it. An exit repeats the last point and normal.
struct Collision {
    Collider& other;
    Collider& own;
    Vec2 point;   ///< In the world.
    Vec2 normal;  ///< Away from the other collider.
};

}  // namespace engine
