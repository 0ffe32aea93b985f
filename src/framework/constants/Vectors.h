/*
 * Named vectors and rotations, fixed at compile time, so that callers share one value for a common
 * direction, size or angle.
 */
#pragma once

#include "engine/math/Vector.h"

namespace PW::Constants::Vectors {

inline constexpr engine::Vec3 Zero{0, 0, 0};
inline constexpr engine::Vec2 Zero2D{0, 0};
inline constexpr engine::Vec3 One{1, 1, 1};
// A Vec3 with z at 0, unlike Zero2D and Half2D, which are Vec2.
inline constexpr engine::Vec3 One2D{1, 1, 0};
inline constexpr engine::Vec3 Half{0.5f, 0.5f, 0.5f};
inline constexpr engine::Vec2 Half2D{0.5f, 0.5f};

inline constexpr engine::Vec3 Right{1, 0, 0};
inline constexpr engine::Vec3 Left{-1, 0, 0};
inline constexpr engine::Vec3 Up{0, 1, 0};
inline constexpr engine::Vec3 Down{0, -1, 0};
inline constexpr engine::Vec3 Forward{0, 0, 1};
/// Where put-away objects are parked.
inline constexpr engine::Vec3 Far{1000, 0, 0};

// Angles in degrees, one per axis: this one turns about y, the Euler ones below about z.
inline constexpr engine::Vec3 Y90{0, 90, 0};
inline constexpr engine::Vec3 Euler90{0, 0, 90};
inline constexpr engine::Vec3 Euler180{0, 0, 180};
inline constexpr engine::Vec3 Euler270{0, 0, 270};
inline constexpr engine::Vec3 Euler360{0, 0, 360};

}  // namespace PW::Constants::Vectors

namespace PW::Constants::Quaternions {
// The scalar part comes first: an identity rotation has 1 there and 0 in the other three.
inline constexpr engine::Quat Identity{1, 0, 0, 0};
}  // namespace PW::Constants::Quaternions

namespace SL::Constants::Utils {
inline constexpr engine::Quat quaternionIdentity = PW::Constants::Quaternions::Identity;
}  // namespace SL::Constants::Utils
