#pragma once

#include <vector>

#include "engine/math/Affine.h"
#include "engine/render/Pixels.h"

namespace engine {

/// A rectangle of a raster that is drawn as one quad.
struct Patch {
    Area texels;
    /// One colour or a vertical gradient. Software GL fills that five times faster than it samples a texture.
    bool isFlat = false;
    Pixel top{};
    Pixel bottom{};
    /// How far its texels were moved when the raster was compacted.
    Vec2 shift{0.0f};
};

/// A picture or a glyph at one size. Texel positions count from the top left of the untrimmed image.
struct Raster {
    /// Patches are runs of square cells, counted from their own corner.
    static constexpr int kCellSide = 16;

    /// Premultiplied; released once they are uploaded.
    Pixels pixels;
    /// The texel position of the first of the pixels.
    Vec2 corner{0.0f};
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
    /// The image without its empty margins, in a clear border of one texel.
    static Raster Trimmed(Pixels image, const Area& frame, bool mayCompact = false);
};

/// Whether each row is of one colour.
bool HasPlainRows(const Pixels& image);
/// Scales an image down by averaging.
Pixels Shrink(const Pixels& image, int width, int height);

}  // namespace engine
