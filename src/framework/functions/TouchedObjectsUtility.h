#pragma once

#include "engine/ui/EventSystem.h"

namespace PW::Functions::TouchedObjectsUtility {

/// The interface elements under a screen point, nearest first.
inline std::vector<engine::SceneObject*> GetTouchedObjects(engine::Vec2 position) {
    return engine::EventSystem::HitsAt(position);
}
inline std::vector<engine::SceneObject*> GetTouchedObjects(float x, float y) {
    return GetTouchedObjects({x, y});
}

}  // namespace PW::Functions::TouchedObjectsUtility
