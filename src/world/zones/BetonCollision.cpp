/*
 * Passes contact with concrete on to the truck above it in the hierarchy, as the flag
 * isTouchingBeton. Solid and trigger contacts both end in OnContact.
 */
#include "world/zones/BetonCollision.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/debug/DebugManager.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;

ENGINE_TYPE(SL::BetonCollision);

namespace SL {
namespace {

// Whole names are compared, including case, so an object called "beton (2)" does not count as
// concrete.
bool IsConcrete(std::string_view name) {
    return name == "beton" || name == "Beton" || name == "beton (1)";
}

}  // namespace

void BetonCollision::OnCollisionEnter(const Collision& collision) {
    OnContact(collision.other, true);
}

void BetonCollision::OnCollisionExit(const Collision& collision) {
    OnContact(collision.other, false);
}

void BetonCollision::OnContact(const Collider& other, bool isTouching) {
    if (!IsConcrete(other.Name())) return;
    if (isTouching) PW::DebugManager::Log("beton touched");
    if (auto* car = GetInParents<WheelJointCarMovement>()) car->isTouchingBeton = isTouching;
}

}  // namespace SL
