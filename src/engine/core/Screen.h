#pragma once

#include "engine/core/Callback.h"
#include "engine/math/Vector.h"

/// The surface that is drawn on, in pixels.
namespace engine::Screen {

int Width();
int Height();
Vec2 Size();
float Aspect();

/// For the window and for tests.
void Resize(int width, int height);
Signal<>& OnResized();

}  // namespace engine::Screen
