/*
 * Builds ropes from hinged 3D bodies in two ways: SL::Rope chains the children of one object in
 * order, while each RopeCharacterJoint hinges itself to its parent. The last RopeCharacterJoint
 * also listens for touches, which set a target that the physics step pulls its body towards.
 */
#include "effects/touch/Rope.h"

#include "engine/core/Core.h"
#include "engine/physics/Physics3D.h"
#include "ui/touch/TouchManager.h"

using namespace engine;

ENGINE_TYPE(SL::Rope);
ENGINE_TYPE(RopeCharacterJoint);

void SL::Rope::OnStart() {
    const Transform* previous = &GetTransform();
    for (const Transform* link : GetTransform().Children()) {
        if (auto* hinge = link->Get<HingeJoint3D>()) {
            hinge->connectedBody = previous->Get<Body3D>();
            hinge->collideConnected = true;
            hinge->useSpring = true;
        } else {
            Log::Error("assign a hinge joint to child objects for making a rope!");
        }
        // A child without a hinge still becomes the next one's anchor.
        previous = link;
    }
}

void RopeCharacterJoint::Describe(Schema<RopeCharacterJoint>& schema) {
    schema.Field("isLast", &RopeCharacterJoint::isLast)
        .Field("step", &RopeCharacterJoint::step)
        .Field("targetPos", &RopeCharacterJoint::targetPos);
}

void RopeCharacterJoint::OnStart() {
    if (isLast) PW::TouchManager::AddTouchListener(this);
    m_body = Get<Body3D>();
    auto* joint = Get<HingeJoint3D>();
    const Transform* parent = GetTransform().Parent();
    if (!joint || !parent) return Log::Error("Could not assign the rope for {}", Name());
    joint->connectedBody = parent->Get<Body3D>();
}

void RopeCharacterJoint::OnTouchUpdated(Vec3 worldPos) {
    targetPos = WithZ(worldPos, GetTransform().Position().z);
}

void RopeCharacterJoint::OnPhysicsStep() {
    // With a step of 0.1, a target 0.25 away is reached in three physics steps: 0.1, 0.1 and 0.05.
    if (isLast && m_isMoving && m_body) m_body->MovePosition(MoveTowards(GetTransform().Position(), targetPos, step));
}

void RopeCharacterJoint::OnDestroy() {
    if (isLast) PW::TouchManager::RemoveTouchListener(this);
}
