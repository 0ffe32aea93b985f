/*
 * Boxes in two or three dimensions from one template, with helpers that go between flat and
 * spatial ones. The code takes `min` to be no greater than `max` on each axis and does not check
 * it.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// An axis-aligned box between two corners, edges included.
template <class V>
struct Extent {
    V min{0.0f};
    V max{0.0f};

    static Extent Around(V center, V size) { return {center - size * 0.5f, center + size * 0.5f}; }

    V Center() const { return (min + max) * 0.5f; }
    V Size() const { return max - min; }
    V HalfSize() const { return Size() * 0.5f; }
    V ClosestPoint(V point) const { return glm::clamp(point, min, max); }
    bool Contains(V point) const { return ClosestPoint(point) == point; }
    bool Contains(const Extent& other) const { return Contains(other.min) && Contains(other.max); }
    // Boxes that merely share an edge overlap, as both comparisons accept equality.
    bool Overlaps(const Extent& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    // A default box is the point at the origin, not an empty box; start from the first point, or
    // the result also spans the origin.
    void Include(V point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Extent& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Extent&) const = default;
};

using Area = Extent<Vec2>;
using Bounds = Extent<Vec3>;

inline Area Flattened(const Bounds& bounds) {
    return {bounds.min, bounds.max};
}

/// The bounds around a flat area that `matrix` has placed in the world.
inline Bounds Transformed(const Area& area, const Mat4& matrix) {
    const Vec2 half = area.HalfSize();
    const Vec3 center = matrix * Vec4(area.Center(), 0, 1);
    // Absolute values keep the reach positive however the area is turned: a 4 by 2 area, turned 90
    // degrees about z, reaches 1 in x and 2 in y.
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

}  // namespace engine
