/*
 * Turns transforms towards a point in the plane and finds them by name. FindTransform searches a
 * whole tree for the exact name, while GetChild looks at direct children and can ignore case. Both
 * give null when nothing matches.
 */
#include "framework/functions/TransformUtility.h"

#include "framework/functions/ComponentUtility.h"
#include "framework/functions/TextUtility.h"

using namespace engine;

namespace PW::Functions::TransformUtility {

Transform& LookAt2D(Transform& transform, Vec2 target) {
    transform.SetAngle(AngleOf(ComponentUtility::GetLookAt2DRightVector(transform, target)));
    return transform;
}

Transform& LookAt2D(Transform& transform, const Transform& target) {
    return LookAt2D(transform, target.Position2D());
}

Transform* FindTransform(Transform* parent, std::string_view name) {
    // A null parent is returned before its name is read.
    if (!parent || parent->Name() == name) return parent;
    for (Transform* child : parent->Children()) {
        if (Transform* found = FindTransform(child, name)) return found;
    }
    return nullptr;
}

}  // namespace PW::Functions::TransformUtility

Transform* PW::TransformUtils::GetChild(const Transform* transform, std::string_view name, Comparison comparaison) {
    // An empty name matches nothing here, even if a child has an empty name.
    if (!transform || name.empty()) return nullptr;
    const bool caseSensitive = comparaison == Comparison::CaseSensitive;
    for (Transform* child : transform->Children()) {
        if (Functions::StringUtility::IsEqualTo(child->Name(), name, caseSensitive)) return child;
    }
    return nullptr;
}
