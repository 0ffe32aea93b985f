#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Node;
class Reader;

/// A smooth path through key points in its object's space:
///
///     BezierPath: {points: [[0, 0], [4, 3], {at: [8, 0], handle: [1, -2]}], closed: false}
///
/// The parameter `t` runs from 0 to 1 at an even speed, and is clamped.
class BezierPath : public Component {
public:
    struct KeyPoint {
        Vec3 at{0.0f};
        /// From the point to its outgoing control point; the incoming one lies opposite. Without it, the path runs
        /// parallel to the line between the point's neighbours.
        std::optional<Vec3> handle;
    };

    static void Describe(Schema<BezierPath>& schema);

    // All of these are in world space. A path without points lies at its object.
    Vec3 PointAt(float t) const;
    /// Of length 1, or zero where the path has no extent.
    Vec3 DirectionAt(float t) const;
    /// Points z along the path.
    Quat OrientationAt(float t, Vec3 up = {0, 1, 0}) const;

    int KeyPointCount() const { return static_cast<int>(m_points.size()); }
    /// The index is clamped.
    Vec3 KeyPointPosition(int index) const;
    /// An index out of range is skipped.
    void SetKeyPointPosition(int index, Vec3 position);

private:
    const KeyPoint& KeyAt(int index) const;
    Vec3 HandleAt(int index) const;
    /// `place` counts segments.
    Vec3 LocalPoint(float place) const;
    void Measure() const;

    std::vector<KeyPoint> m_points;
    bool m_isClosed = false;
    /// The length up to each of a run of evenly placed samples; empty when stale.
    mutable std::vector<float> m_lengths;
};

void ReadValue(BezierPath::KeyPoint& point, const Node& node, Reader& reader);

}  // namespace engine
