#pragma once

#include <string>

#include "engine/render/Pixels.h"

struct SDL_Surface;
struct SDL_RWops;

namespace engine {

/// Copies a surface and frees it. A null surface gives no pixels.
Pixels TakeSurface(SDL_Surface* surface);

/// A stream that reads and writes `bytes` as a file's, for SDL to save into: writing past the end makes them grow.
/// `SDL_RWclose` frees it, and leaves the bytes. Null without the memory for it.
SDL_RWops* StreamInto(std::string& bytes);

}  // namespace engine
