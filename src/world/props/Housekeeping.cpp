/*
 * Small components that tidy up a scene: some remove their object at once or after a delay, one
 * switches objects on for a moment, and two remember or move the children of their object.
 */
#include "world/props/Housekeeping.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(SL::Deleteaftertime);
ENGINE_TYPE(SL::DestroyOnAwake);
ENGINE_TYPE(SL::EnableAndThenDisableObjectOnStart);
ENGINE_TYPE(ResetChildrenLocalPosition);
ENGINE_TYPE(MoveChildrenPosition);

namespace SL {

void Deleteaftertime::Describe(Schema<Deleteaftertime>& schema) {
    schema.Field("timer", &Deleteaftertime::timer);
}

void Deleteaftertime::OnStart() {
    // The wait begins at OnStart, and the whole object goes, not just this component.
    GetObject().DestroyAfter(timer);
}

void DestroyOnAwake::OnWake() {
    GetObject().Destroy();
}

void EnableAndThenDisableObjectOnStart::Describe(Schema<EnableAndThenDisableObjectOnStart>& schema) {
    schema.Field("objectsToEnableAndDisable", &EnableAndThenDisableObjectOnStart::objectsToEnableAndDisable);
}

void EnableAndThenDisableObjectOnStart::OnWake() {
    // Switched on here and off again at the first update, so the objects get a short active spell.
    for (const Ref<SceneObject>& object : objectsToEnableAndDisable) SetActive(object, true);
}

void EnableAndThenDisableObjectOnStart::OnUpdate() {
    for (const Ref<SceneObject>& object : objectsToEnableAndDisable) SetActive(object, false);
    // Ends this component alone. If it stayed, it would switch the objects off again every frame.
    Destroy();
}

}  // namespace SL

void ResetChildrenLocalPosition::Describe(Schema<ResetChildrenLocalPosition>& schema) {
    schema.Action("ResetLocalPosition", &ResetChildrenLocalPosition::ResetLocalPosition);
}

void ResetChildrenLocalPosition::OnWake() {
    // Children added later are not in the list and stay where they are on a reset.
    for (Transform* child : GetTransform().Children()) m_localPositions.emplace_back(child, child->LocalPosition());
}

void ResetChildrenLocalPosition::ResetLocalPosition() {
    for (const auto& [child, position] : m_localPositions) {
        if (child) child->SetLocalPosition(position);
    }
}

void MoveChildrenPosition::Describe(Schema<MoveChildrenPosition>& schema) {
    schema.Field("vector", &MoveChildrenPosition::vector).Field("speed", &MoveChildrenPosition::speed);
}

void MoveChildrenPosition::OnStart() {
    m_children.assign(GetTransform().Children().begin(), GetTransform().Children().end());
}

void MoveChildrenPosition::OnUpdate() {
    for (const Ref<Transform>& child : m_children) {
        // Scaled by the frame time, so the pace does not hang on the frame rate: length 1 at speed
        // 2 covers 0.04 in 0.02 seconds.
        if (child) child->Translate(vector * speed * Time::Delta());
    }
}
