/*
 * Two components record a transform value of each child in OnWake and write it back on request.
 * One keeps world rotations, the other local scales, and both share the template Restore for
 * writing. Values belong to positions in the list of children, not to particular objects, so
 * reordering the children hands them each other's values.
 */
#include "effects/motion/ChildResets.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(ResetChildrenRotation);
ENGINE_TYPE(ResetChildrenScale);

namespace {

template <class Value>
void Restore(const Transform& parent, const std::vector<Value>& stored, void (Transform::*set)(Value)) {
    const std::vector<Transform*>& children = parent.Children();
    // The shorter list sets the limit: with 3 stored values and 5 children the first 3 are
    // written, and with 2 children the third value is unused.
    for (std::size_t i = 0; i < std::min(children.size(), stored.size()); ++i) (children[i]->*set)(stored[i]);
}

}  // namespace

void ResetChildrenRotation::Describe(Schema<ResetChildrenRotation>& schema) {
    schema.Action("ResetRotation", &ResetChildrenRotation::ResetRotation);
}

void ResetChildrenRotation::OnWake() {
    for (const Transform* child : GetTransform().Children()) m_rotations.push_back(child->Rotation());
}

void ResetChildrenRotation::ResetRotation() {
    Restore(GetTransform(), m_rotations, &Transform::SetRotation);
}

void ResetChildrenScale::Describe(Schema<ResetChildrenScale>& schema) {
    schema.Action("ResetScale", &ResetChildrenScale::ResetScale)
        .Action("SetScaleToZero", &ResetChildrenScale::SetScaleToZero);
}

void ResetChildrenScale::OnWake() {
    for (const Transform* child : GetTransform().Children()) m_localScales.push_back(child->LocalScale());
}

void ResetChildrenScale::ResetScale() {
    Restore(GetTransform(), m_localScales, &Transform::SetLocalScale);
}

void ResetChildrenScale::SetScaleToZero() {
    // Covers all children present now, not just those recorded on waking.
    for (Transform* child : GetTransform().Children()) child->SetLocalScale(Vec3(0.0f));
}
