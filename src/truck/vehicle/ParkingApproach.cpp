#include "truck/vehicle/ParkingApproach.h"

#include <algorithm>
#include <cmath>

#include "framework/functions/Math.h"

namespace SL {

float ParkingApproach::DriveAt(float distance, float slowest) const {
    // It slows as if it were to stop this far beyond the spot.
    constexpr float kRollOut = 8.0f;
    const float eased =
        PW::Functions::Math::TransformValueInNewRange(distance, kRollOut, startDistance, 0.0f, startDrive);
    const float speed = std::isfinite(eased) ? std::max(slowest, std::abs(eased)) : slowest;
    return distance <= 0.0f ? speed : -speed;
}

}  // namespace SL
