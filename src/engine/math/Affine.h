#pragma once

#include <cmath>

#include "engine/math/Bounds.h"

namespace engine {

/// Places one plane in another: where its two axes and its origin land.
struct Affine {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin{0.0f, 0.0f};

    static Affine Translation(Vec2 offset) { return {.origin = offset}; }
    static Affine Scaling(Vec2 scale) { return {.x = {scale.x, 0.0f}, .y = {0.0f, scale.y}}; }
    /// Scales, then turns counter-clockwise, then moves.
    static Affine Pose(Vec2 position, float degrees, Vec2 scale = {1.0f, 1.0f}) {
        const float cos = std::cos(glm::radians(degrees));
        const float sin = std::sin(glm::radians(degrees));
        return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
    }
    /// A 3D placement as seen along the z axis.
    static Affine Flatten(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }
    /// Stretches and moves one rectangle onto another.
    static Affine Fit(const Area& from, const Area& to) {
        const Vec2 scale = (to.max - to.min) / glm::max(from.Size(), Vec2(kTiny));
        return Translation(to.min - from.min * scale) * Scaling(scale);
    }

    Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
    /// The upright box around a placed rectangle.
    Area Enclose(const Area& rect) const {
        const Vec2 center = Point(rect.Center());
        const Vec2 extents = (glm::abs(x) * rect.Size().x + glm::abs(y) * rect.Size().y) * 0.5f;
        return {center - extents, center + extents};
    }

    /// The stretch of the longer axis.
    float MaxScale() const { return std::sqrt(glm::max(glm::dot(x, x), glm::dot(y, y))); }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A placement that is squashed flat maps everything back to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float factor = determinant != 0.0f ? 1.0f / determinant : 0.0f;
        Affine inverse{Vec2(y.y, -x.y) * factor, Vec2(-y.x, x.x) * factor};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// `inner` is applied first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;

private:
    static constexpr float kTiny = 1e-9f;
};

}  // namespace engine
