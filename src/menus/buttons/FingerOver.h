#pragma once

#include <algorithm>

#include "engine/physics/Physics.h"
#include "truck/touch/BVTouchInfo.h"

namespace SL {

/// Whether the finger that `owner` holds is on that collider, as it must be when it lifts for a press to count.
inline bool IsFingerOver(const Interfaces::IInteractable& owner, const engine::Collider* collider) {
    const TouchInfoPtr touch = Interfaces::BVTouchInfo::GetCurrentInfo(&owner);
    return touch && std::ranges::count(engine::Physics::OverlapPointAll(touch->touchPos), collider) > 0;
}

}  // namespace SL
