/*
 * Compares and clamps numbers, picks random points, derives depth from screen height, and converts
 * points to local space, the last also through one shared parent that SetParentForInverse stores.
 */
#include "framework/functions/Math.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace PW::Functions::Math {

bool AlmostEquals(float a, float b, int precision) {
    // A precision of 2 allows a difference of 0.01.
    return std::abs(a - b) <= std::pow(10.0, -precision);
}

float ClampAngle(float angle, float min, float max) {
    // Near zero the angles move to -180..180 so that a range such as 340..20 is in order: 350 is
    // clamped as -10 within -20..20 and comes back as 350, while 30 becomes 20.
    if (angle < 90.0f || angle > 270.0f) {
        for (float* degrees : {&angle, &min, &max}) {
            if (*degrees > 180.0f) *degrees -= 360.0f;
        }
    }
    angle = Clamp(angle, min, max);
    return angle < 0.0f ? angle + 360.0f : angle;
}

Vec2 RandomPointOnUnitCircle(float radius) {
    const float angle = Random::Range(0.0f, 2.0f * kPi);
    return Vec2(std::sin(angle), std::cos(angle)) * radius;
}

Vec3 GenerateRandomPosition(const Transform* transform, Vec3 reference, Vec2 offset, Vec2 size) {
    if (!transform) return Vec3(0.0f);
    const Area box = Area::Around(Vec2(reference) + offset, size);
    return {Random::Range(box.min.x, box.max.x), Random::Range(box.min.y, box.max.y), transform->Position().z};
}

void GenerateRandomPosition(Transform* transform, float min, float max) {
    if (transform) transform->SetPosition2D({Random::Range(min, max), Random::Range(min, max)});
}

Vec3 GetZFromViewPort(Vec3 position, const Renderer& mesh) {
    const Camera* camera = Camera::Main();
    if (!camera) return position;
    // The bottom edge decides, so a tall object sorts by where it stands and not by its middle.
    return WithZ(position, camera->WorldToViewportPoint(Vec2(position.x, mesh.WorldBounds().min.y)).y);
}

void AssignZFromViewPort(Transform& transform, const Renderer& mesh) {
    transform.SetPosition(GetZFromViewPort(transform.Position(), mesh));
}

Vec3 GetWorldPositionOnPlane(const Camera& camera, Vec2 screenPosition, float z) {
    return WithZ(camera.ScreenToWorldPoint(screenPosition), z);
}

}  // namespace PW::Functions::Math

namespace PW::Functions::Vector3Utility {
namespace {

struct State {
    Ref<Transform> parentForInverse;
};

}  // namespace

bool AlmostEquals(Vec3 a, Vec3 b, int precision, bool compareZDistance) {
    // Taking z from `a` makes that axis add nothing to the distance.
    return Math::AlmostEquals(glm::distance(a, compareZDistance ? b : WithZ(b, a.z)), 0.0f, precision);
}

Vec3 InverseTransformPoint(Vec3 point, Vec3 translation, Quat rotation, Vec3 lossyScale) {
    // Undone in the order translation, rotation, scale; no component of the scale may be zero.
    return glm::inverse(rotation) * (point - translation) / lossyScale;
}

Vec3 InverseTransformPoint(Vec3 point) {
    const Transform* parent = Service<State>().parentForInverse;
    // Adding the parent's position cancels the translation that the call takes off, so only
    // rotation and scale are undone.
    return parent ? parent->InverseTransformPoint(parent->Position() + point) : point;
}

void SetParentForInverse(Transform* parent) {
    Service<State>().parentForInverse = parent;
}

}  // namespace PW::Functions::Vector3Utility
