/*
 * Measures the main camera's view in world units and answers whether things are on screen, on
 * which side they are off it, and how world points and screen percentages convert. Calculate
 * stores the view in a shared service, and the tests read that stored view, which stays put while
 * the camera moves; `recalculateScreen` refreshes it first. Local bounds are placed at their
 * transform, world bounds are used as they are, and the tests then compare flat boxes.
 */
#include "framework/functions/ScreenInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/constants/Cam.h"
#include "framework/functions/Math.h"

using namespace engine;

namespace PW::Functions::ScreenInfo {
namespace {

constexpr float kTabletInches = 6.5f;
constexpr float kRatioWithoutCamera = 16.0f / 9.0f;
constexpr float kPercent = 100.0f;

struct Measures {
    Area view;
    Vec2 extents{0.0f};
    Vec2 size{0.0f};
    bool firstCalculationDone = false;
};

Vec2 ExtentsOf(const Camera& camera) {
    // The camera's size is half the height of its view: 5 on a 1920 by 1080 screen gives extents
    // of about 8.9 by 5.
    return {camera.size * Screen::Size().x / Screen::Size().y, camera.size};
}

const Area& ViewFor(bool recalculate) {
    if (recalculate) Calculate();
    return View();
}

Area Box(Vec2 center, Vec2 extents) {
    return {center - extents, center + extents};
}

Area Placed(const Transform& transform, const Bounds& bounds) {
    // Only the position is applied, so the bounds must already be in world units and unrotated.
    return Box(transform.Position() + bounds.Center(), bounds.HalfSize());
}

bool OverlapsInX(const Area& view, const Area& box) {
    // Strict, so boxes that merely touch do not overlap. The OutsideScreen tests are strict as
    // well, and do not call a touching box outside either.
    return view.min.x < box.max.x && box.min.x < view.max.x;
}

bool Overlaps(const Area& view, const Area& box) {
    return OverlapsInX(view, box) && view.min.y < box.max.y && box.min.y < view.max.y;
}

const Camera* ProjectingCamera() {
    const Camera* camera = Constants::Cam::Main();
    if (!camera) Log::Warning("No main camera to convert screen percentages with");
    return camera;
}

// The direction from the named edge to the middle, one unit long, to be scaled by the half size.
Vec2 TowardsCenter(BoundPosition pivot) {
    switch (pivot) {
        case BoundPosition::downCenter:
            return {0, 1};
        case BoundPosition::topCenter:
            return {0, -1};
        case BoundPosition::leftCenter:
            return {1, 0};
        case BoundPosition::rightCenter:
            return {-1, 0};
        default:
            return {0, 0};
    }
}

}  // namespace

float DeviceDiagonalSizeInInches() {
    const float density = Device::Dpi();
    // 1080 by 1920 pixels at 400 dpi make about 5.5 inches. A density of 0 counts as 1, and the
    // result is then the diagonal in pixels.
    return glm::length(Screen::Size()) / (density == 0.0f ? 1.0f : density);
}

bool IsTablet() {
    return DeviceDiagonalSizeInInches() > kTabletInches;
}

float GetAspectRatio() {
    const Camera* camera = Constants::Cam::Main();
    if (!camera) {
        Log::Error("No cam to check screen ratio. Setting to medium by default");
        return kRatioWithoutCamera;
    }
    // Only the size is refreshed here; extents and view keep what Calculate last stored.
    Service<Measures>().size = ExtentsOf(*camera) * 2.0f;
    return Screen::Aspect();
}

bool IsInBigRatio() {
    FirstCalculate();
    return GetAspectRatio() >= kBigRatioReferenceSize;
}

float GetLerpedValueDependingOnRatio(float minValue, float maxValue) {
    // Not clamped: a ratio beyond either reference gives a value outside minValue..maxValue.
    return Math::TransformValueInNewRange(GetAspectRatio(), kSmallRatioReferenceSize, kBigRatioReferenceSize, minValue,
                                          maxValue);
}

void Calculate(float) {
    const Camera* camera = Constants::Cam::Main();
    // Without a camera the previous measures stay in force.
    if (!camera) return;
    Measures& measures = Service<Measures>();
    measures.extents = ExtentsOf(*camera);
    measures.size = measures.extents * 2.0f;
    measures.view = Box(camera->GetTransform().Position2D(), measures.extents);
}

void FirstCalculate() {
    // The exchange sets the flag and returns its old value, so later calls do no work.
    if (!std::exchange(Service<Measures>().firstCalculationDone, true)) Calculate();
}

const Area& View() {
    return Service<Measures>().view;
}
float width() {
    return Service<Measures>().size.x;
}
float height() {
    return Service<Measures>().size.y;
}
float horzExtent() {
    return Service<Measures>().extents.x;
}
float vertExtent() {
    return Service<Measures>().extents.y;
}

// The last argument is accepted by all these tests but has no effect.
bool IsInsideScreen(const Transform& transform, const Bounds& bounds, bool recalculateScreen, float) {
    return Overlaps(ViewFor(recalculateScreen), Placed(transform, bounds));
}

bool IsInsideScreen(const Transform& transform, Vec2 center, Vec2 extents, bool recalculateScreen, float) {
    return Overlaps(ViewFor(recalculateScreen), Box(transform.Position2D() + center, extents));
}

bool IsInsideScreen(const Collider& collider, bool recalculateScreen, float) {
    // World bounds already include the position, so no transform is added.
    return Overlaps(ViewFor(recalculateScreen), Flattened(collider.WorldBounds()));
}

bool IsInsideScreen(const Renderer& renderer, bool recalculateScreen, float) {
    return Overlaps(ViewFor(recalculateScreen), Flattened(renderer.WorldBounds()));
}

bool IsInsideScreenX(const Transform& transform, const Bounds& bounds, bool recalculateScreen, float) {
    return OverlapsInX(ViewFor(recalculateScreen), Placed(transform, bounds));
}

bool IsInsideScreenX(const Transform& transform, Vec2 center, Vec2 extents, bool recalculateScreen, float) {
    return IsInsideScreenX(transform.Position2D() + center, extents, recalculateScreen);
}

bool IsInsideScreenX(Vec2 position, Vec2 extents, bool recalculateScreen, float) {
    return OverlapsInX(ViewFor(recalculateScreen), Box(position, extents));
}

bool IsInsideScreenX(const Bounds& bounds, bool recalculateScreen, float) {
    return OverlapsInX(ViewFor(recalculateScreen), Flattened(bounds));
}

bool OutsideScreenForward(const Transform& transform, const Bounds& bounds, bool recalculateScreen, float) {
    // The near edge is compared, so the object is out only once the whole of it is past the right
    // side.
    return Placed(transform, bounds).min.x > ViewFor(recalculateScreen).max.x;
}

bool OutsideScreenBackwards(const Transform& transform, const Bounds& bounds, bool recalculateScreen, float) {
    return Placed(transform, bounds).max.x < ViewFor(recalculateScreen).min.x;
}

bool OutsideScreenUp(const Transform& transform, const Bounds& bounds, bool recalculateScreen, float) {
    return Placed(transform, bounds).min.y > ViewFor(recalculateScreen).max.y;
}

bool OutsideScreenDown(const Transform& transform, const Bounds& bounds, bool recalculateScreen, float) {
    return Placed(transform, bounds).max.y < ViewFor(recalculateScreen).min.y;
}

bool OutsideScreenFromOneXSide(const Transform& transform, const Bounds& bounds, bool forward, bool recalculateScreen,
                               float) {
    const Area& view = ViewFor(recalculateScreen);
    const Area box = Box(transform.Position2D(), bounds.HalfSize());
    // Being wholly below the view counts for either side; being above it does not.
    return box.max.y < view.min.y || (forward ? box.min.x > view.max.x : box.max.x < view.min.x);
}

Vec3 GetScreenPositionInPorcentage(Vec3 point, bool inWorldSpace, bool roundToInt) {
    const Camera* camera = ProjectingCamera();
    if (!camera) return Vec3(0.0f);
    // Pixel 480 of 1920 gives 25. Points off the screen give less than 0 or more than 100.
    const Vec2 percent = Vec2(inWorldSpace ? camera->WorldToScreenPoint(point) : point) / Screen::Size() * kPercent;
    return roundToInt ? Vec3(Round(percent.x), Round(percent.y), 0.0f) : Vec3(percent, 0.0f);
}

Vec3 GetScreenPositionInPorcentage(const Transform& transform, bool roundToInt) {
    return GetScreenPositionInPorcentage(transform.Position(), true, roundToInt);
}

float GetXScreenPositionInPorcentage(Vec3 point, bool roundToInt) {
    return GetScreenPositionInPorcentage(point, true, roundToInt).x;
}

float GetXScreenPositionInPorcentage(const Transform& transform, bool roundToInt) {
    return GetScreenPositionInPorcentage(transform, roundToInt).x;
}

Vec3 SetScreenPositionInPorcentage(float xPos, float yPos, float zWorldPos) {
    // Empty bounds and the center pivot, so nothing is shifted.
    return SetScreenPositionInPorcentage(xPos, yPos, {}, BoundPosition::center, zWorldPos);
}

Vec3 SetScreenPositionInPorcentage(float xPos, float yPos, const Bounds& bounds, BoundPosition pivot, float zWorldPos) {
    const Camera* camera = ProjectingCamera();
    if (!camera) return Vec3(0.0f);
    // Viewport coordinates run from 0 to 1, hence the division.
    const Vec2 point = camera->ViewportToWorldPoint(Vec2(xPos, yPos) / kPercent);
    // Moves from the edge to the middle: with downCenter, yPos 0 and a half height of 2, the
    // result lies 2 above the bottom of the view, and a box centered there rests on it.
    return WithZ(point + TowardsCenter(pivot) * Vec2(bounds.HalfSize()), zWorldPos);
}

}  // namespace PW::Functions::ScreenInfo
