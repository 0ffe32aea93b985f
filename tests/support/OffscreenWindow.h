#pragma once

#include "engine/platform/Window.h"

/// A GL context that needs no display. Throws when there is none.
std::unique_ptr<engine::Window> OpenOffscreenWindow(int width, int height);
