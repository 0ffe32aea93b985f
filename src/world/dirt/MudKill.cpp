/*
 * Removes what enters the trigger if its collider is on a mud layer.
 */
#include "world/dirt/MudKill.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "world/dirt/Mud.h"

using namespace engine;

ENGINE_TYPE(SL::MudKill);

namespace SL {

void MudKill::OnTriggerEnter(Collider& other) {
    if (IsMud(other)) DestroyObject(&other);
}

}  // namespace SL
