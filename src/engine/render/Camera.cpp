/*
 * Converts points between pixels, viewport shares and the world, and enters enabled cameras in the
 * stage's list. The world conversions all rest on ScreenToWorld, which is computed from the
 * transform, `size` and the screen on each call, so a change to any of them takes effect at once.
 * WorldToScreen is its inverse.
 */
#include "engine/render/Camera.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

// A size of zero or less would collapse the view to a point and leave WorldToScreen without an
// inverse.
constexpr float kMinSize = 0.001f;

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("size", &Camera::size)
        .Field("depth", &Camera::depth)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("layers", &Camera::layers);
}

Camera* Camera::Main() {
    const std::span<Camera* const> all = All();
    // Cameras are appended as they are enabled, so searching from the back finds the latest one.
    const auto main = std::find_if(all.rbegin(), all.rend(),
                                   [](const Camera* camera) { return camera->GetObject().Tag() == "MainCamera"; });
    return main != all.rend() ? *main : nullptr;
}

std::span<Camera* const> Camera::All() {
    return Service<Stage>().cameras;
}

int Camera::PixelWidth() const {
    return Screen::Width();
}
int Camera::PixelHeight() const {
    return Screen::Height();
}
float Camera::Aspect() const {
    return Screen::Aspect();
}

Affine Camera::ScreenToWorld() const {
    // With a size of 5 and a screen 1000 pixels high, one pixel is 2 * 5 / 1000 = 0.01 units.
    const float unitsPerPixel = 2.0f * std::max(size, kMinSize) / Screen::Size().y;
    const Transform& transform = GetTransform();
    // The rightmost step applies first: the screen's centre moves to the origin, and is then
    // scaled, turned and moved to the camera.
    return Affine::Pose(transform.Position2D(), AngleOf(transform.Right()), Vec2(unitsPerPixel)) *
           Affine::Translation(Screen::Size() * -0.5f);
}

Area Camera::VisibleRect() const {
    return ScreenToWorld().Enclose({{}, Screen::Size()});
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    // The matrix is flat, so z is carried separately: a camera at z -10 and a distance of 10 give
    // world z 0.
    return WithZ(ScreenToWorld().Point(point), GetTransform().Position().z + point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WithZ(WorldToScreen().Point(point), point.z - GetTransform().Position().z);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    return ScreenToWorldPoint(point * WithZ(Screen::Size(), 1.0f));
}
Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    return WorldToScreenPoint(point) / WithZ(Screen::Size(), 1.0f);
}
Vec2 Camera::ScreenToViewportPoint(Vec2 point) const {
    return point / Screen::Size();
}
Vec2 Camera::ViewportToScreenPoint(Vec2 point) const {
    return point * Screen::Size();
}

void Camera::OnEnable() {
    Service<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<Stage>().cameras, this);
}

ENGINE_TYPE(Camera);

}  // namespace engine
