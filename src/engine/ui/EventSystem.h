#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Vector.h"

namespace engine {

/// What lies under a finger, and what is selected. Canvases get their pointer events with no further ado; as a
/// component, it has colliders in the main camera's view get them too.
class EventSystem : public Component {
public:
    /// The layers whose colliders catch the touches that pass all canvases.
    LayerMask worldLayers;

    static void Describe(Schema<EventSystem>& schema);

    /// Everything that would catch a touch at that screen point, front to back.
    static std::vector<SceneObject*> HitsAt(Vec2 point);
    /// The frontmost of those, or null.
    static SceneObject* HitAt(Vec2 point);
    /// Whether the finger with that id landed on a widget that catches touches. It is then the UI's until it lifts,
    /// wherever it goes, and nothing in the world should answer it.
    static bool HoldsFinger(int id);

    static SceneObject* Selected();
    static void Select(SceneObject* object);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
