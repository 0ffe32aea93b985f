#pragma once

#include "engine/render/Pixels.h"

struct SDL_Surface;

namespace engine {

/// Copies a surface and frees it. A null surface gives no pixels.
Pixels TakeSurface(SDL_Surface* surface);

}  // namespace engine
