/*
 * Wraps, eases and compares single floats. The angle functions build on Repeat, and SmoothDamp
 * runs the vector version on its x component.
 */
#include "engine/math/Scalar.h"

#include "engine/math/Vector.h"

namespace engine {

int ToInt(float value) {
    constexpr float kLargest = 2147483520.0f;  // The last float below 2^31.
    // NaN passes through Clamp, since both comparisons fail, and casting it would be undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, -kLargest, kLargest));
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The lower bound lets two zeros match: their tolerance is 0, and 0 < 0 is false.
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length) {
    // -1 in a length of 3 gives 2. The clamp catches rounding that would carry the result past
    // either end.
    return length <= 0.0f ? 0.0f : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 velocities(velocity, 0, 0);
    const Vec3 result =
        SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), velocities, smoothTime, deltaTime, maxSpeed);
    velocity = velocities.x;
    return result.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The target is moved to within half a turn of `current`, so the result may leave 0..360: 350
    // towards 10 aims at 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace engine
