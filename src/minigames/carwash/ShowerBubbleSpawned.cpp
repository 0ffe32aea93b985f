/*
 * Lets a bubble look for water on each physics step and dissolve once it has been touched or told
 * to clean itself.
 */
#include "minigames/carwash/ShowerBubbleSpawned.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

using namespace engine;

ENGINE_TYPE(SL::ShowerBubbleSpawned);

namespace SL {

void ShowerBubbleSpawned::Describe(Schema<ShowerBubbleSpawned>& schema) {
    schema.Inherit<SoapBubble>().Field("collider", &ShowerBubbleSpawned::collider);
}

void ShowerBubbleSpawned::OnWake() {
    SoapBubble::OnWake();
    // A reset returns here, not to a place given to the bubble later.
    m_initialPos = GetTransform().Position();
}

void ShowerBubbleSpawned::OnPhysicsStep() {
    if (Cleaning()) {
        Dissolve();
    } else if (m_autoClean || IsTouchingWater(Reach())) {
        SetCleaning(true);
    }
}

void ShowerBubbleSpawned::ResetToInitialState() {
    SoapBubble::ResetToInitialState();
    GetTransform().SetPosition(m_initialPos);
}

void ShowerBubbleSpawned::ChangeLayer(int layer) {
    GetObject().SetLayer(layer);
}

float ShowerBubbleSpawned::Reach() const {
    // A radius of 0.5 at scale 1.2 reaches 0.6.
    return collider ? collider->Radius() * GetTransform().LocalScale().x : 0.0f;
}

}  // namespace SL
