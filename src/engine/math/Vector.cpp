#include "engine/math/Vector.h"

namespace engine {
namespace {

float ToPositiveDegrees(float radians) {
    constexpr float kNoise = 1e-4f;  // Keeps a rounding error below zero from reading as 360.
    const float degrees = radians * kRadToDeg;
    return degrees < -kNoise ? degrees + 360.0f : std::max(degrees, 0.0f);
}

/// What is left of a critically damped motion after `x` = stiffness × time: the published cubic approximation of e^-x,
/// with which the game's glides and camera moves were tuned.
float DampingDecay(float x) {
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0.0f) return current;
    if (smoothTime <= 0.0f) {  // No time to smooth over: the value is there at once.
        velocity = Vec3(0.0f);
        return target;
    }
    smoothTime = std::max(smoothTime, 1e-4f);  // Keeps the cubic below infinity.
    const float stiffness = 2.0f / smoothTime;
    const float decay = DampingDecay(stiffness * deltaTime);
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    const Vec3 next = current - offset + (offset + drift) * decay;

    const bool overshoots = glm::dot(target - current, next - target) > 0.0f;
    velocity = overshoots ? Vec3(0.0f) : (velocity - stiffness * drift) * decay;
    return overshoots ? target : next;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 velocities(velocity, 0);
    const Vec3 result = SmoothDamp(Vec3(current, 0), Vec3(target, 0), velocities, smoothTime, deltaTime, maxSpeed);
    velocity = velocities;
    return result;
}

Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 turn = DirectionOf(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

float AngleBetween(Vec3 a, Vec3 b) {
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) {
    return AngleOf({glm::dot(from, to), from.x * to.y - from.y * to.x});
}

Quat FromEuler(Vec3 degrees) {
    if (degrees.x == 0.0f && degrees.y == 0.0f) return AboutZ(degrees.z);
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AboutZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    const bool isLocked = std::abs(sinX) > 0.99999f;  // Then y and z turn about one axis, and y takes it all.
    const float y = isLocked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = isLocked ? 0.0f : std::atan2(m[0][1], m[1][1]);
    return {ToPositiveDegrees(std::asin(sinX)), ToPositiveDegrees(y), ToPositiveDegrees(z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0.0f) ? Quat() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0.0f)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0.0f)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, -1) : Vec3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace engine
