#pragma once

#include "engine/core/Callback.h"
#include "engine/math/Vector.h"

/// The game's area, in pixels: what every camera, canvas and touch sees. It is the window's drawable, or the widest
/// part of it whose shape the game is laid out for, in its middle, with plain bars on either side.
namespace engine::Screen {

/// The narrowest and the widest shapes that the game is laid out for, width over height.
inline constexpr float kNarrowestAspect = 4.0f / 3.0f;
inline constexpr float kWidestAspect = 2.5f;

int Width();
int Height();
Vec2 Size();
float Aspect();

/// The window's drawable, in pixels.
glm::ivec2 WindowSize();
/// Where the game's area starts in the drawable, in pixels from its bottom left.
glm::ivec2 Origin();
/// A point of the window, given in fractions of it from its top left, in pixels of the game's area from its bottom
/// left. A point on a bar lies outside the area.
Vec2 FromWindow(Vec2 fraction);
/// The other way round.
Vec2 ToWindow(Vec2 pixel);
/// Whether a point in the game's pixels lies on its area, edges included.
bool Contains(Vec2 pixel);

/// The window's drawable took this size. The game's area becomes all of it or, where its shape is narrower or wider
/// than the game is laid out for, the widest part of it that has the nearest shape that is, in its middle.
void FitToWindow(int width, int height);
/// The game's area took this size, and is all of the window: for tests of the engine.
void Resize(int width, int height);
/// When the game's area changes size. The views take the new size here: the cameras' sizes and zooms. The canvases
/// read it as they lay out.
Signal<>& OnResized();
/// Right after `OnResized`, once every view has the new size. What is laid out in the views takes it here, within the
/// same change: nothing waits a frame for the cameras, and nothing hangs on the order in which it began to listen.
Signal<>& OnRefit();

}  // namespace engine::Screen
