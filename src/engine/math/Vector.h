#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Scalar.h"

namespace engine {

// x runs right, y up and z away from the viewer. Angles are degrees, counter-clockwise on screen.
// Vectors start as zero and rotations as the identity. A Vec3 narrows to a Vec2 by itself.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 WithZ(Vec2 v, float z) {
    return {v.x, v.y, z};
}

inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool IsFinite(Vec3 v) {
    return IsFinite(Vec2(v)) && std::isfinite(v.z);
}
inline bool IsFinite(Quat q) {
    return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

template <glm::length_t N>
using VecN = glm::vec<N, float, glm::defaultp>;

template <glm::length_t N>
float SqrLength(VecN<N> v) {
    return glm::dot(v, v);
}

/// Zero for a vector too short to have a direction.
template <glm::length_t N>
VecN<N> Normalized(VecN<N> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : VecN<N>(0.0f);
}

template <glm::length_t N>
VecN<N> ClampLength(VecN<N> v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <glm::length_t N>
VecN<N> MoveTowards(VecN<N> current, VecN<N> target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

/// The direction's angle from the x axis, in -180..180.
inline float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}
inline Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}
Vec2 Rotated(Vec2 v, float degrees);
/// The unsigned angle between two directions, in 0..180.
float AngleBetween(Vec3 a, Vec3 b);
float SignedAngle(Vec2 from, Vec2 to);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
inline Quat AboutZ(float degrees) {
    return AngleAxis(degrees, {0, 0, 1});
}
/// The rotation that points z along `forward` and y as near `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
/// Along the shorter arc, with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

}  // namespace engine
