#pragma once

#include "engine/math/Bounds.h"

namespace engine {
class Collider;
class Renderer;
class Transform;
}  // namespace engine

/// Where the game measures the screen. Cameras are orthographic, so the view is the same at every depth and the
/// `fovPlaneZPos` of the functions below changes nothing.
namespace PW::Functions::ScreenInfo {

/// Below this aspect ratio a screen counts as small-ratio.
inline constexpr float kRatioChangeSizeValue = 1.55f;
/// Just under 16:9.
inline constexpr float kBigRatioReferenceSize = 1.777777f;
inline constexpr float kSmallRatioReferenceSize = 1.34f;
/// From this aspect ratio a screen counts as tall.
inline constexpr float kIphoneXReferenceMinSize = 2.0f;

enum class BoundPosition { center, downCenter, topCenter, leftCenter, rightCenter };

float DeviceDiagonalSizeInInches();
bool IsTablet();
/// Also refreshes `width` and `height`. Without a main camera it logs an error and gives 16:9.
float GetAspectRatio();
bool IsInBigRatio();
/// `minValue` at the small reference ratio and `maxValue` at the big one; not clamped.
float GetLerpedValueDependingOnRatio(float minValue, float maxValue);

/// Measures the main camera's view anew. Without one the old measures stay.
void Calculate(float fovPlaneZPos = 0);
/// Calculate, the first time only.
void FirstCalculate();

// The view in world units, as last calculated.
const engine::Area& View();
inline float minX() {
    return View().min.x;
}
inline float maxX() {
    return View().max.x;
}
inline float minY() {
    return View().min.y;
}
inline float maxY() {
    return View().max.y;
}
float width();
float height();
float horzExtent();
float vertExtent();
inline float orthoSize() {
    return vertExtent();
}

// What only touches an edge is neither inside nor beyond it. Bounds or a centre that come with a transform are
// offsets from its position.
bool IsInsideScreen(const engine::Transform& transform, const engine::Bounds& bounds, bool recalculateScreen = true,
                    float fovPlaneZPos = 0);
bool IsInsideScreen(const engine::Transform& transform, engine::Vec2 center, engine::Vec2 extents,
                    bool recalculateScreen = true, float fovPlaneZPos = 0);
bool IsInsideScreen(const engine::Collider& collider, bool recalculateScreen = true, float fovPlaneZPos = 0);
bool IsInsideScreen(const engine::Renderer& renderer, bool recalculateScreen = false, float fovPlaneZPos = 0);

bool IsInsideScreenX(const engine::Transform& transform, const engine::Bounds& bounds, bool recalculateScreen = true,
                     float fovPlaneZPos = 0);
bool IsInsideScreenX(const engine::Transform& transform, engine::Vec2 center, engine::Vec2 extents,
                     bool recalculateScreen = true, float fovPlaneZPos = 0);
bool IsInsideScreenX(engine::Vec2 position, engine::Vec2 extents, bool recalculateScreen = true,
                     float fovPlaneZPos = 0);
bool IsInsideScreenX(const engine::Bounds& bounds, bool recalculateScreen = true, float fovPlaneZPos = 0);

bool OutsideScreenForward(const engine::Transform& transform, const engine::Bounds& bounds,
                          bool recalculateScreen = true, float fovPlaneZPos = 0);
bool OutsideScreenBackwards(const engine::Transform& transform, const engine::Bounds& bounds,
                            bool recalculateScreen = true, float fovPlaneZPos = 0);
bool OutsideScreenUp(const engine::Transform& transform, const engine::Bounds& bounds, bool recalculateScreen = true,
                     float fovPlaneZPos = 0);
bool OutsideScreenDown(const engine::Transform& transform, const engine::Bounds& bounds, bool recalculateScreen = true,
                       float fovPlaneZPos = 0);
/// Beyond that side or below the screen. Only the size of the bounds counts, not their centre.
bool OutsideScreenFromOneXSide(const engine::Transform& transform, const engine::Bounds& bounds, bool forward,
                               bool recalculateScreen = true, float fovPlaneZPos = 0);

// Percentages run from 0 at the left and bottom to 100. Without a main camera these log and give zero.
engine::Vec3 GetScreenPositionInPorcentage(engine::Vec3 point, bool inWorldSpace = true, bool roundToInt = false);
engine::Vec3 GetScreenPositionInPorcentage(const engine::Transform& transform, bool roundToInt = false);
float GetXScreenPositionInPorcentage(engine::Vec3 point, bool roundToInt = false);
float GetXScreenPositionInPorcentage(const engine::Transform& transform, bool roundToInt = false);
inline float GetVectorXScreenPositionInPorcentage(engine::Vec3 point, bool roundToInt = false) {
    return GetXScreenPositionInPorcentage(point, roundToInt);
}
/// The world point at those percentages.
engine::Vec3 SetScreenPositionInPorcentage(float xPos, float yPos, float zWorldPos = 0);
/// Where the centre of the bounds must be for their `pivot` to lie at those percentages.
engine::Vec3 SetScreenPositionInPorcentage(float xPos, float yPos, const engine::Bounds& bounds, BoundPosition pivot,
                                           float zWorldPos = 0);

}  // namespace PW::Functions::ScreenInfo
