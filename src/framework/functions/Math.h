#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
class Renderer;
class Transform;
}  // namespace engine

namespace PW::Functions::Math {

// Ranges are not clamped unless asked, and an empty range gives a result that is not finite.

constexpr float NormalizeRange(float value, float min, float max, bool clampValues = false) {
    const float normalized = (value - min) / (max - min);
    return clampValues ? engine::Clamp01(normalized) : normalized;
}
constexpr float GetValueFromNormalizedRange(float normalized, float min, float max) {
    return (max - min) * normalized + min;
}
constexpr float TransformValueInNewRange(float value, float oldMin, float oldMax, float newMin, float newMax) {
    return GetValueFromNormalizedRange(NormalizeRange(value, oldMin, oldMax), newMin, newMax);
}

/// Equal to `precision` decimals.
bool AlmostEquals(float a, float b, int precision = 2);

inline engine::Vec3 GetPointInLine(engine::Vec3 start, engine::Vec3 end, float t, bool clamp = true) {
    return engine::LerpUnclamped(start, end, clamp ? engine::Clamp01(t) : t);
}
constexpr engine::Color GetColorBetweenTwoColors(engine::Color start, engine::Color end, float t, bool clamp = true) {
    return engine::LerpUnclamped(start, end, clamp ? engine::Clamp01(t) : t);
}
inline engine::Vec3 GetMiddlePoint(engine::Vec3 start, engine::Vec3 end) {
    return GetPointInLine(start, end, 0.5f);
}
/// A positive distance leads from `start` away from `end`.
inline engine::Vec3 GetPointInLineWithDistance(engine::Vec3 start, engine::Vec3 end, float distance) {
    return start + engine::Normalized(start - end) * distance;
}
template <glm::length_t N>
float GetDurationFromDistance(engine::VecN<N> begin, engine::VecN<N> end, float speed) {
    return glm::distance(begin, end) / speed;
}

inline engine::Vec2 Rotate(engine::Vec2 v, float degrees) {
    return engine::Rotated(v, degrees);
}
/// Clamps an angle in 0..360 to a range that may span zero, such as 340..20.
float ClampAngle(float angle, float min, float max);

engine::Vec2 RandomPointOnUnitCircle(float radius);
/// A point of the box of that size around `reference` + `offset`, at the transform's z.
engine::Vec3 GenerateRandomPosition(const engine::Transform* transform, engine::Vec3 reference, engine::Vec2 offset,
                                    engine::Vec2 size);
/// Moves the transform to a random x and y between the two limits.
void GenerateRandomPosition(engine::Transform* transform, float min, float max);

/// The position with a z from 0 to 1 by how high on the screen the renderer stands, so that lower things are in front.
engine::Vec3 GetZFromViewPort(engine::Vec3 position, const engine::Renderer& mesh);
void AssignZFromViewPort(engine::Transform& transform, const engine::Renderer& mesh);
/// The point at world depth `z` that lies under the screen point.
engine::Vec3 GetWorldPositionOnPlane(const engine::Camera& camera, engine::Vec2 screenPosition, float z);

}  // namespace PW::Functions::Math

namespace PW::Functions::ColorUtility {

constexpr engine::Color GetColorBetweenColors(engine::Color start, engine::Color end, float t, bool clamp = true) {
    return Math::GetColorBetweenTwoColors(start, end, t, clamp);
}

}  // namespace PW::Functions::ColorUtility

namespace PW::Functions::Vector3Utility {

bool AlmostEquals(engine::Vec3 a, engine::Vec3 b, int precision = 2, bool compareZDistance = true);
/// The point in the local space of a transform with that pose.
engine::Vec3 InverseTransformPoint(engine::Vec3 point, engine::Vec3 translation, engine::Quat rotation,
                                   engine::Vec3 lossyScale);
/// Undoes the rotation and scale of the transform given to SetParentForInverse, if any.
engine::Vec3 InverseTransformPoint(engine::Vec3 point);
void SetParentForInverse(engine::Transform* parent);

}  // namespace PW::Functions::Vector3Utility
