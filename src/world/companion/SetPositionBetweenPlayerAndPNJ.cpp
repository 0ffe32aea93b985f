/*
 * Moves its object smoothly towards the midpoint of truck and companion each frame. The companion
 * may not exist yet at the start, so OnStart registers for its generation, and OnUpdate does
 * nothing until both vehicles are known.
 */
#include "world/companion/SetPositionBetweenPlayerAndPNJ.h"

#include "engine/core/Core.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/Math.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/companion/GeneratePNJ.h"

using namespace engine;

ENGINE_TYPE(SL::SetPositionBetweenPlayerAndPNJ);

namespace SL {

void SetPositionBetweenPlayerAndPNJ::Describe(Schema<SetPositionBetweenPlayerAndPNJ>& schema) {
    schema.Field("pnjGenerator", &SetPositionBetweenPlayerAndPNJ::pnjGenerator)
        .Field("camConstraints", &SetPositionBetweenPlayerAndPNJ::camConstraints)
        .Field("smoothTime", &SetPositionBetweenPlayerAndPNJ::smoothTime);
}

void SetPositionBetweenPlayerAndPNJ::OnStart() {
    if (!pnjGenerator) {
        Log::Error("Please assign a generator");
        return Destroy();
    }
    // The callback also runs if the companion was generated earlier, so the order in which the two
    // objects start does not matter.
    pnjGenerator->AddOnGeneratedActionOrCallIfAlreadyGenerated(
        {this, [this] { m_pnjCar = pnjGenerator->generatedPNJ; }});
}

void SetPositionBetweenPlayerAndPNJ::OnUpdate() {
    const WheelJointCarMovement* car = Managers::DataStonelay::GetCar();
    if (!car || !m_pnjCar) return;
    const Vec3 truck = car->GetTransform().Position();
    Vec3 target = PW::Functions::Math::GetMiddlePoint(truck, m_pnjCar->GetTransform().Position());
    // With the truck at x = 10 and the companion behind at 4, the midpoint 7 is raised to 10.
    // Height still follows the midpoint.
    if (camConstraints == CamMoveConstraints::OnlyIfPNJFrontCar) target.x = std::max(target.x, truck.x);
    if (camConstraints == CamMoveConstraints::OnlyIfPNJBehindCar) target.x = std::min(target.x, truck.x);
    // m_velocity carries the damping from frame to frame, so nothing else may reset it.
    GetTransform().SetPosition(SmoothDamp(GetTransform().Position(), target, m_velocity, smoothTime, Time::Delta()));
}

}  // namespace SL
