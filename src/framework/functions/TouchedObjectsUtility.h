#pragma once

#include "engine/input/LongPress.h"
#include "engine/ui/EventSystem.h"

namespace PW::Functions::TouchedObjectsUtility {

/// The interface elements under a screen point, nearest first.
inline std::vector<engine::SceneObject*> GetTouchedObjects(engine::Vec2 position) {
    return engine::EventSystem::HitsAt(position);
}
inline std::vector<engine::SceneObject*> GetTouchedObjects(float x, float y) {
    return GetTouchedObjects(engine::Vec2(x, y));
}
/// Under the middle of the gesture's fingers.
inline std::vector<engine::SceneObject*> GetTouchedObjects(const engine::LongPress& gesture) {
    if (gesture.Touches().empty()) return {};
    engine::Vec2 sum{0.0f};
    for (const engine::Touch& touch : gesture.Touches()) sum += touch.position;
    return GetTouchedObjects(sum / static_cast<float>(gesture.Touches().size()));
}

}  // namespace PW::Functions::TouchedObjectsUtility
