#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Picture.h"

namespace engine {
class Collider;
class SceneObject;
class SpriteRenderer;
class Transform;
template <class T>
class Schema;
}  // namespace engine

namespace SL {

class BeepScale;

/// One vehicle's sign in the second menu.
struct PanelSelector {
    engine::Ref<engine::SceneObject> panel;
    int carID = 0;
    engine::Ref<engine::SceneObject> carAssigned;  ///< What the truck turns into.
    engine::Ref<engine::Transform> carStartPos;    ///< Where that lands; by default, where the truck stood.
    engine::AssetRef<engine::Picture> sprite;      ///< By default, the one that the renderer has.

    // Found on the panel when left empty.
    engine::Ref<engine::SpriteRenderer> rend;
    engine::Ref<engine::Collider> col;
    engine::Ref<engine::Transform> post;
    engine::Ref<BeepScale> animator;

    engine::Vec3 startLocalPosition{0.0f};

    static void Describe(engine::Schema<PanelSelector>& schema);

    void Init();
    void Sink(float seconds) const;
    void Rise(float seconds) const;
    void RestartPulse() const;
    void StopPulse() const;

private:
    void MoveTo(float localY, float seconds) const;
};

}  // namespace SL
