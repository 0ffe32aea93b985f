/*
 * Merges the world bounds of colliders and renderers and the positions of extension points into
 * one box, which starts as a point at the object's position.
 */
#include "framework/distance/BoundsUtility.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

template <class Shape>
void IncludeShapes(const Transform& root, Bounds& bounds) {
    for (const Shape* shape : root.GetAllInChildren<Shape>(Inactive::Include)) {
        // The marker counts only on the shape's own object, not for what hangs below it.
        if (shape->template Get<UpdaterOnDistanceIgnoreOcclusion>()) continue;
        // An empty one, such as a trail that has not begun, may report any position.
        if (const Bounds covered = shape->WorldBounds(); covered.min != covered.max) bounds.Include(covered);
    }
}

}  // namespace

Bounds PW::Functions::BoundsUtility::GenerateCustomBounds(const Transform& transform) {
    const Vec3 origin = transform.Position();
    Bounds bounds{origin, origin};
    IncludeShapes<Collider>(transform, bounds);
    IncludeShapes<Renderer>(transform, bounds);
    for (const auto* point : transform.GetAllInChildren<UpdaterOnDistanceOcclusionExtension>(Inactive::Include)) {
        bounds.Include(point->GetTransform().Position());
    }
    // An object at x 10 that covers 8 to 15 gives -2 to 5.
    return {bounds.min - origin, bounds.max - origin};
}

ENGINE_TYPE(UpdaterOnDistanceIgnoreOcclusion);
ENGINE_TYPE(UpdaterOnDistanceOcclusionExtension);
