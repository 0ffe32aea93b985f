#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Pixels.h"

namespace engine {

/// A rectangle of a raster that is drawn as one quad.
struct Patch {
    /// Patches are made of square cells, counted from their own corner.
    static constexpr int kCellSide = 16;

    Area texels;
    /// One colour or a vertical gradient. Software GL fills that five times faster than it samples a texture.
    bool isFlat = false;
    Pixel top{};
    Pixel bottom{};
    /// How far its texels were moved when the raster was compacted.
    Vec2 shift{0.0f};
};

/// Covers what shows in that part of a premultiplied image with few and big patches, as every edge costs time to draw.
std::vector<Patch> CutIntoPatches(const Pixels& image, const Area& part);
/// The room that the textured patches take, each with the ring of texels that filtering reaches.
float CompactedArea(const std::vector<Patch>& patches);
/// Moves the textured patches together into an image of their own.
Pixels Compact(const Pixels& image, std::vector<Patch>& patches);
/// Whether each row is of one colour.
bool HasPlainRows(const Pixels& image);

}  // namespace engine
