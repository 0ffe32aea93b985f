/*
 * Evaluates a chain of cubic Bézier segments at even speed. Measure samples the chain into a table
 * of running lengths, and PointAt looks a distance up in it to find the matching place on the
 * curve. The table is built on first use and cleared when SetKeyPointPosition moves a point; it is
 * in the object's own space, so moving the object leaves it valid.
 */
#include "engine/tween/BezierPath.h"

#include "engine/core/Core.h"

ENGINE_TYPE(engine::BezierPath);

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 24;

}  // namespace

// A plain vector is short for a point without a handle.
void ReadValue(BezierPath::KeyPoint& point, const Node& node, Reader& reader) {
    if (!node.IsMap()) return ReadValue(point.at, node, reader);
    node.ExpectKeys({"at", "handle"});
    ReadValue(point.at, node["at"], reader);
    Codec<std::optional<Vec3>>::Read(point.handle, node["handle"], reader);
}

void BezierPath::Describe(Schema<BezierPath>& schema) {
    schema.Field("points", &BezierPath::m_points).Field("closed", &BezierPath::m_isClosed);
}

Vec3 BezierPath::PointAt(float t) const {
    if (m_points.size() < 2) return KeyPointPosition(0);
    if (m_lengths.empty()) Measure();

    const float length = Clamp01(t) * m_lengths.back();
    // Leaving out the first and last entries keeps both after[-1] and *after inside the table,
    // even for t = 0 and t = 1.
    const auto after = std::upper_bound(m_lengths.begin() + 1, m_lengths.end() - 1, length);
    const float sample = static_cast<float>(after - m_lengths.begin() - 1) + InverseLerp(after[-1], *after, length);
    return GetTransform().TransformPoint(LocalPoint(sample / kSamplesPerSegment));
}

Vec3 BezierPath::DirectionAt(float t) const {
    constexpr float kReach = 0.002f;
    // Clamps before stepping, so at either end, or beyond it, one of the two points still lies
    // inside the path and the difference doesn't vanish.
    return Normalized(PointAt(Clamp01(t) + kReach) - PointAt(Clamp01(t) - kReach));
}

Quat BezierPath::OrientationAt(float t, Vec3 up) const {
    return LookRotation(DirectionAt(t), up);
}

Vec3 BezierPath::KeyPointPosition(int index) const {
    return GetTransform().TransformPoint(m_points.empty() ? Vec3(0.0f)
                                                          : m_points[Clamp(index, 0, KeyPointCount() - 1)].at);
}

void BezierPath::SetKeyPointPosition(int index, Vec3 position) {
    if (index < 0 || index >= KeyPointCount()) return;
    m_points[index].at = GetTransform().InverseTransformPoint(position);
    m_lengths.clear();
}

const BezierPath::KeyPoint& BezierPath::KeyAt(int index) const {
    const int count = KeyPointCount();
    // Needs at least one point. On a closed path of 4 points, -1 gives 3 and 4 gives 0; an open
    // one repeats its end points.
    return m_points[m_isClosed ? (index + count) % count : Clamp(index, 0, count - 1)];
}

Vec3 BezierPath::HandleAt(int index) const {
    // With neighbours at x = 0 and x = 6 the handle is 1 long. At an open end the point counts as
    // its own neighbour.
    return KeyAt(index).handle.value_or((KeyAt(index + 1).at - KeyAt(index - 1).at) / 6.0f);
}

Vec3 BezierPath::LocalPoint(float place) const {
    const int segment = FloorToInt(place);
    const float t = place - static_cast<float>(segment);
    const float s = 1.0f - t;
    const Vec3 from = KeyAt(segment).at;
    const Vec3 to = KeyAt(segment + 1).at;
    return s * s * s * from + 3.0f * s * t * (s * (from + HandleAt(segment)) + t * (to - HandleAt(segment + 1))) +
           t * t * t * to;
}

void BezierPath::Measure() const {
    // A closed path has one more segment, from the last point back to the first. An open path of 3
    // points has 2 segments and so 49 entries, counting the leading 0.
    const int segments = KeyPointCount() - (m_isClosed ? 0 : 1);
    m_lengths.assign(1, 0.0f);
    Vec3 previous = LocalPoint(0.0f);
    for (int sample = 1; sample <= segments * kSamplesPerSegment; ++sample) {
        const Vec3 point = LocalPoint(static_cast<float>(sample) / kSamplesPerSegment);
        m_lengths.push_back(m_lengths.back() + glm::distance(std::exchange(previous, point), point));
    }
}

}  // namespace engine
