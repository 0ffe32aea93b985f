/*
 * Classifies the screen by its aspect ratio and turns percentages of the main camera's view into
 * points and scales. Zero sizes are not tested beforehand: the divisions yield infinity or NaN,
 * and IsFinite turns those into an empty result.
 */
#include "ui/screen/ScreenShape.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/constants/Cam.h"
#include "framework/functions/ScreenInfo.h"

using namespace engine;
using namespace PW::Functions::ScreenInfo;

namespace ScreenShape {

bool IsAtMostSmallRatio() {
    return GetAspectRatio() <= kRatioChangeSizeValue;
}

bool IsBelowSmallRatio() {
    return GetAspectRatio() < kRatioChangeSizeValue;
}

bool IsTall() {
    return GetAspectRatio() >= kIphoneXReferenceMinSize;
}

std::optional<Vec2> ViewSize() {
    const Camera* camera = PW::Constants::Cam::Main();
    if (!camera) return std::nullopt;
    const float viewHeight = 2.0f * camera->size;
    // The camera's size is half the view's height: size 5 on a 1920 by 1080 screen gives about
    // 17.8 by 10.
    return Vec2(viewHeight * Screen::Size().x / Screen::Size().y, viewHeight);
}

std::optional<Vec2> PointAt(Vec2 percent, std::optional<Vec2> viewSize) {
    const Camera* camera = PW::Constants::Cam::Main();
    if (!camera || !viewSize) return std::nullopt;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): there is a view size whenever there is a camera.
    const Vec2 point = camera->GetTransform().Position2D() - *ViewSize() / 2.0f + *viewSize * percent / 100.0f;
    return IsFinite(point) ? std::optional(point) : std::nullopt;
}

std::optional<Vec2> ScaleToSpan(Vec2 size, Vec2 percent, Vec2 viewSize) {
    const Vec2 scale = viewSize / size * percent / 100.0f;
    return IsFinite(scale) ? std::optional(scale) : std::nullopt;
}

// A scale of (3, 2) becomes (3, 3) with x alone, (2, 2) with y alone or neither, and stays (3, 2)
// with both.
Vec2 FollowAxes(Vec2 scale, bool followsX, bool followsY) {
    const float x = followsX ? scale.x : scale.y;
    return {x, followsY ? scale.y : x};
}

Vec2 UnscaledSize(const Renderer* renderer) {
    return renderer ? renderer->LocalBounds().Size() : Vec2(0.0f);
}

}  // namespace ScreenShape
