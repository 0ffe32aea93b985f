#pragma once

#include <vector>

#include "engine/math/Affine.h"
#include "engine/render/backend/Patches.h"

namespace engine {

/// A picture or a glyph at one size. Texel positions count from the top left of the untrimmed image.
struct Raster {
    /// Premultiplied; released once they are uploaded.
    Pixels pixels;
    /// The texel position of the first of the pixels.
    Vec2 corner{0.0f};
    /// How many texels around the pixels the texture must keep clear, so that filtering fades their edge out.
    int clearRing = 0;
    Vec2 fullSize{0.0f};
    /// The texels that show anything.
    Area content;
    /// The content of a big picture, cut up with the empty parts left out.
    std::vector<Patch> patches;
    /// The pixels hold only what the textured patches need, so the raster can be drawn in no other way.
    bool isCompact = false;
    Affine texelToLocal;

    /// The image as it is, to be repeated as a texture. `frame` is the local rectangle that it covers.
    static Raster Whole(Pixels image, const Area& frame);
    /// The image without its empty margins, in its own memory, to be kept in a clear ring of one texel.
    static Raster Trimmed(Pixels image, const Area& frame, bool mayCompact = false);
};

/// Scales an image down by averaging.
Pixels Shrink(const Pixels& image, int width, int height);

}  // namespace engine
