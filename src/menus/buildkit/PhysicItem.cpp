/*
 * Moves an item by two routes. While it is carried from the items panel, the UI handlers place it
 * directly through Move, without physics. A drag in the world only records a target in m_drag, and
 * OnPhysicsStep moves the item there, except while a two-finger turn has hold of the body. DragEnd
 * then either leaves the item in the world or, over the panel, destroys it.
 */
#include "menus/buildkit/PhysicItem.h"

#include "engine/core/Core.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

using namespace engine;

ENGINE_TYPE(SL::PhysicItem);

namespace SL {
namespace {

void Raise(const AssetRef<PW::Modular::GameEvent>& event) {
    if (event) event->Raise();
}

}  // namespace

void PhysicItem::Describe(Schema<PhysicItem>& schema) {
    schema.Inherit<AbstractItemModel>()
        .Field("rigidbody", &PhysicItem::rigidbody)
        .Field("collider", &PhysicItem::collider)
        .Field("OnUIPanel", &PhysicItem::onUIPanel)
        .Field("OnBeginDrag", &PhysicItem::onBeginDrag)
        .Field("OnEndDrag", &PhysicItem::onEndDrag);
}

void PhysicItem::OnEnable() {
    if (!rigidbody) rigidbody = &GetObject().GetOrAdd<Body>();
    if (!collider) collider = Get<Collider>();
    // Set at each enabling, because OnDisable replaces the gesture with an empty one.
    m_rotateGesture.onChanged = {this, &PhysicItem::OnTurn};
}

void PhysicItem::OnDisable() {
    m_rotateGesture = {};
    m_fingersOnIt = 0;
    m_drag.reset();
    SetBeingRotated(false);
}

void PhysicItem::EnableCollider(bool enable) {
    if (collider) collider->SetEnabled(enable);
}

void PhysicItem::Move(Vec2 position, bool usingPhysic) {
    EnableCollider(usingPhysic);
    if (usingPhysic) return rigidbody->MovePosition(position);
    GetTransform().SetPosition(WithZ(position, 0.0f));
    rigidbody->Stop();  // Or it would gather speed for as long as it is held.
}

void PhysicItem::StandStill() {
    rigidbody->SetAngle(0.0f);
    for (Body* part : GetAllInChildren<Body>()) part->Stop();
}

Area PhysicItem::Bounds() const {
    const Vec2 position = GetTransform().Position2D();
    Area bounds{position, position};
    for (const Collider* part : GetAllInChildren<Collider>()) bounds.Include(Flattened(part->WorldBounds()));
    for (const Renderer* picture : GetAllInChildren<Renderer>()) bounds.Include(Flattened(picture->WorldBounds()));
    return bounds;
}

void PhysicItem::DragBegin(const PointerEvent& event) {
    if (m_drag) return;
    // The offset keeps the item from jumping to the finger: grabbed at x 1.5 while it lies at x 2,
    // it has offset 0.5, and a finger at x 3 then puts it at 3.5.
    m_drag = {.finger = event.id, .offset = GetTransform().Position() - ItemPointAt(event.position)};
    rigidbody->SetConstraints(Freeze::Rotation);
    Raise(onBeginDrag);
}

void PhysicItem::Dragging(const PointerEvent& event) {
    // The first call only sets the flag, so target stays empty and the item does not move until
    // the second.
    if (!m_drag || m_drag->finger != event.id || !std::exchange(m_drag->isFirstDragDone, true)) return;
    m_drag->target = Vec2(ItemPointAt(event.position)) + m_drag->offset;
}

void PhysicItem::DragEnd(const PointerEvent& event) {
    if (!m_drag || m_drag->finger != event.id) return;
    m_drag.reset();
    rigidbody->SetConstraints(Freeze::None);
    Raise(onEndDrag);
    // A step over the panel may have turned the collider off, so an item let go elsewhere gets it
    // back here.
    if (!IsOnUIPanel(GetTransform().Position())) return EnableCollider(true);
    Raise(onUIPanel);
    GetObject().Destroy();
}

void PhysicItem::OnPhysicsStep() {
    if (!m_drag || !m_drag->target || m_isBeingRotated) return;
    Move(*m_drag->target, !IsOnUIPanel(WithZ(*m_drag->target, 0.0f)));
}

/// Every item sees the gesture, but only one that is held follows it.
void PhysicItem::OnTurn(TwoFingerTurn::Phase phase) {
    SetBeingRotated(phase != TwoFingerTurn::Phase::Ended && m_fingersOnIt > 0);
    if (m_isBeingRotated && phase == TwoFingerTurn::Phase::Turned) {
        rigidbody->SetAngle(rigidbody->Angle() + m_rotateGesture.Delta());
    }
}

void PhysicItem::SetBeingRotated(bool isBeingRotated) {
    // The body is switched only on a change, so repeated Turned phases leave it alone.
    if (std::exchange(m_isBeingRotated, isBeingRotated) != isBeingRotated && rigidbody) {
        rigidbody->SetKinematic(isBeingRotated);
    }
}

}  // namespace SL
