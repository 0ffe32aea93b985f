#pragma once

namespace SL {

/// The automatic drive to a spot, which slows down on the way. Distances are the vehicle's x less the spot's, and so
/// negative while the spot is ahead.
struct ParkingApproach {
    float startDistance = 0.0f;
    float startDrive = 1.0f;  ///< Without its sign.

    /// Towards the spot from either side, and no slower than `slowest`.
    float DriveAt(float distance, float slowest) const;
};

}  // namespace SL
