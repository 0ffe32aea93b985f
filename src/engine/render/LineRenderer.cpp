/*
 * Turns world positions into a coloured band. A subclass supplies the positions through Trace,
 * Path thins them out, and Draw gives each a width and colour by its share of the length before
 * AppendStroke builds the mesh. The buffers are members that are reused, so the reference from
 * Path holds its contents only until Path is called again.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Core.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// Points closer than this give a line no direction.
constexpr float kMinSegment = 0.001f;

}  // namespace

void StrokeRenderer::Describe(Schema<StrokeRenderer>& schema) {
    schema.Inherit<Renderer>()
        .Field("startWidth", &StrokeRenderer::startWidth)
        .Field("endWidth", &StrokeRenderer::endWidth)
        .Field("startColor", &StrokeRenderer::startColor)
        .Field("endColor", &StrokeRenderer::endColor)
        .Field("roundCaps", &StrokeRenderer::roundCaps)
        .Field("texture", &StrokeRenderer::texture);
}

const std::vector<Vec2>& StrokeRenderer::Path() const {
    m_path.clear();
    Trace(m_path);
    const auto coincide = [](Vec2 a, Vec2 b) { return SqrLength(a - b) < kMinSegment * kMinSegment; };
    m_path.erase(std::unique(m_path.begin(), m_path.end(), coincide), m_path.end());
    return m_path;
}

Area StrokeRenderer::LocalBounds() const {
    const std::vector<Vec2>& path = Path();
    // An empty path gives a box at the object's own position, not at the world's origin.
    Area box = Area::Around(path.empty() ? GetTransform().Position2D() : path.front(), {});
    for (const Vec2& point : path) box.Include(point);
    // The full width is added to the size, so each side moves out by half of it.
    return Area::Around(box.Center(), box.Size() + std::max(startWidth, endWidth));
}

void StrokeRenderer::Draw(DrawList& list) {
    const std::vector<Vec2>& path = Path();
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);

    m_stroke.clear();
    float travelled = 0.0f;
    for (const Vec2& point : path) {
        if (!m_stroke.empty()) travelled += glm::distance(m_stroke.back().position, point);
        // Points at 0, 1 and 4 along a line have shares 0, 0.25 and 1; widths from 0.2 to 0.6 then
        // become 0.2, 0.3 and 0.6.
        const float share = InverseLerp(0.0f, length, travelled);
        m_stroke.push_back({point, Lerp(startWidth, endWidth, share), Lerp(startColor, endColor, share)});
    }
    m_mesh.Clear();
    AppendStroke(m_mesh, m_stroke, roundCaps);
    list.DrawMesh(m_mesh, Placement(), GetColor(), texture.get());
}

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Inherit<StrokeRenderer>()
        .Field("points", &LineRenderer::points)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
}

void LineRenderer::SetPointCount(int count) {
    // A negative count would turn into a huge unsigned size, so it empties the line instead.
    points.resize(std::max(count, 0));
}

void LineRenderer::SetPoint(int index, Vec3 point) {
    if (index >= 0 && index < PointCount()) points[index] = point;
}

void LineRenderer::Trace(std::vector<Vec2>& path) const {
    for (const Vec3& point : points) path.emplace_back(useWorldSpace ? point : GetTransform().TransformPoint(point));
    // Repeating the first point adds the closing segment. For a single point the repeat coincides
    // with it, and Path removes it again.
    if (loop && !path.empty()) path.push_back(path.front());
}

ENGINE_TYPE(LineRenderer);

}  // namespace engine
