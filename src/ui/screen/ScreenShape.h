#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace engine {
class Renderer;
}

/// The measures that the screen adapters share. They all go by the main camera.
namespace ScreenShape {

/// The adapters disagree about a screen of exactly 1.55 to 1, and the layouts are made for their answers.
bool IsAtMostSmallRatio();
bool IsBelowSmallRatio();
/// 2 to 1 or wider.
bool IsTall();

/// The size of the view in world units; nothing without a camera.
std::optional<engine::Vec2> ViewSize();
/// The world point that lies `percent` of `viewSize` from the bottom left corner; nothing without a camera.
std::optional<engine::Vec2> PointAt(engine::Vec2 percent, std::optional<engine::Vec2> viewSize = ViewSize());

/// The scale at which something of that size is as wide and as high as `percent` of `viewSize`. Nothing for a size
/// with a side of zero.
std::optional<engine::Vec2> ScaleToSpan(engine::Vec2 size, engine::Vec2 percent, engine::Vec2 viewSize);
/// One axis leads, and the other keeps the proportions unless both are followed. With neither, the height leads.
engine::Vec2 FollowAxes(engine::Vec2 scale, bool followsX, bool followsY);
/// In its own space; zero for a missing renderer or one that shows nothing.
engine::Vec2 UnscaledSize(const engine::Renderer* renderer);

}  // namespace ScreenShape
