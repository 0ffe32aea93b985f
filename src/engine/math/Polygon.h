#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"

/// Geometry of simple polygons: outlines of either winding that do not cross themselves.
namespace engine::Polygon {

/// Positive when the outline runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);

bool Contains(std::span<const Vec2> outline, Vec2 point);

/// Ear clipping. Returns three indices into `outline` per triangle, each triangle counter-clockwise.
/// Points that lie on a straight side stay part of the mesh, so they can be moved afterwards.
std::vector<int> Triangulate(std::span<const Vec2> outline);

/// Cuts the outline into counter-clockwise convex pieces of at most `maxCorners` corners, as indices into `outline`.
std::vector<std::vector<int>> ConvexPieces(std::span<const Vec2> outline, int maxCorners);

}  // namespace engine::Polygon
