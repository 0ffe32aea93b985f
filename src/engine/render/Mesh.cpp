/*
 * Builds and checks triangle meshes held as parallel lists of positions, uvs and colours, with
 * triangles and outline edges as indices into them. Strokes are appended as quads between pairs of
 * vertices and then capped, adding their outline as they go; for other triangles TraceOutline
 * derives it. Outlines run counter-clockwise, with the inside on the left.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kCapSegments = 8;
/// How much wider a stroke may get in a sharp bend.
constexpr float kMaxMiter = 1.5f;

// Positive when b points to the left of a, which is how TraceOutline tells the winding of a
// triangle.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// Fills all three lists together, so a mesh that already has positions needs matching uvs and
// colours before a stroke is appended.
int AddVertex(Mesh& mesh, Vec2 position, Vec2 uv, Color color) {
    mesh.positions.push_back(position);
    mesh.uvs.push_back(uv);
    mesh.colors.push_back(color);
    return static_cast<int>(mesh.positions.size()) - 1;
}

/// Closes an end of a stroke, going counter-clockwise from one of its corners to the other.
void AddCap(Mesh& mesh, int from, int to, bool isRound) {
    const Vec2 center = (mesh.positions[from] + mesh.positions[to]) * 0.5f;
    const Vec2 radius = mesh.positions[from] - center;
    int previous = from;
    // Only the points between the corners are added: 8 segments turn by 22.5 degrees each and need
    // 7 new vertices. A flat cap skips this and gets just the closing edge below.
    for (int i = 1; isRound && i < kCapSegments; ++i) {
        const float share = static_cast<float>(i) / kCapSegments;
        const int next = AddVertex(mesh, center + Rotated(radius, 180.0f * share),
                                   Lerp(mesh.uvs[from], mesh.uvs[to], share), mesh.colors[from]);
        mesh.triangles.insert(mesh.triangles.end(), {previous, next, to});
        // Braced values are evaluated from left to right, so the edge starts at the old
        // `previous`, which moves on to `next` in the same step.
        mesh.outline.push_back({std::exchange(previous, next), next});
    }
    mesh.outline.push_back({previous, to});
}

}  // namespace

Mesh Mesh::Grid(const Area& area, int columns, int rows) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const int corner = static_cast<int>(mesh.positions.size());
            mesh.positions.push_back(area.min + area.Size() * Vec2(column, row) / Vec2(columns, rows));
            // A row holds columns + 1 points, so the corner above is columns + 1 further on. With
            // 2 columns the first quad is 0, 1, 4, 3; some of these points are added only later in
            // the loop.
            if (row < rows && column < columns)
                mesh.AddQuad(corner, corner + 1, corner + columns + 2, corner + columns + 1);
        }
    }
    return mesh;
}

Area Mesh::Box() const {
    if (positions.empty()) return {};
    Area box{positions.front(), positions.front()};
    for (const Vec2& position : positions) box.Include(position);
    return box;
}

bool Mesh::IsValid() const {
    const auto isIndex = [&](int index) { return index >= 0 && index < std::ssize(positions); };
    // Uvs and colours may be left out altogether, but not supplied for only some of the positions.
    const auto matches = [&](const auto& list) { return list.empty() || list.size() == positions.size(); };
    return triangles.size() % 3 == 0 && std::ranges::all_of(triangles, isIndex) && matches(uvs) && matches(colors) &&
           std::ranges::all_of(outline, [&](Edge edge) { return isIndex(edge.from) && isIndex(edge.to); });
}

/// The outline is made of the edges that belong to one triangle only.
void Mesh::TraceOutline() {
    outline.clear();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1];
        const int c = triangles[i + 2];
        // A clockwise triangle is turned round, so its edges keep the inside on their left.
        if (Cross(positions[b] - positions[a], positions[c] - positions[a]) < 0.0f) std::swap(a, b);
        outline.insert(outline.end(), {{a, b}, {b, c}, {c, a}});
    }
    // The key ignores direction, because neighbours run along their shared edge in opposite ways;
    // sorting then puts both copies side by side.
    const auto ends = [](Edge edge) { return std::pair(std::min(edge.from, edge.to), std::max(edge.from, edge.to)); };
    std::ranges::sort(outline, {}, ends);
    std::size_t kept = 0;
    for (std::size_t first = 0, last = 0; first < outline.size(); first = last) {
        while (last < outline.size() && ends(outline[last]) == ends(outline[first])) ++last;
        // Triangles 0 1 2 and 0 2 3 give six edges; 0-2 occurs twice and goes, and four remain.
        // Writing in place works because `kept` never passes `first`.
        if (last - first == 1) outline[kept++] = outline[first];
    }
    outline.resize(kept);
}

void Mesh::Clear() {
    positions.clear();
    triangles.clear();
    uvs.clear();
    colors.clear();
    outline.clear();
}

void AppendStroke(Mesh& mesh, std::span<const StrokePoint> points, bool roundCaps) {
    if (points.size() < 2) return;
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1].position, points[i].position);

    const int firstRight = static_cast<int>(mesh.positions.size());
    int right = firstRight;
    float travelled = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const StrokePoint& point = points[i];
        const Vec2 arriving = i > 0 ? point.position - points[i - 1].position : Vec2(0.0f);
        const Vec2 leaving = i + 1 < points.size() ? points[i + 1].position - point.position : Vec2(0.0f);
        const Vec2 along = Normalized(i > 0 ? arriving : leaving);
        const Vec2 bisector = Normalized(Normalized(arriving) + Normalized(leaving));
        // At a complete reversal the two directions cancel out, and the side is taken from the
        // arriving segment alone.
        const Vec2 direction = bisector != Vec2(0.0f) ? bisector : along;
        // The band widens at a bend to keep its thickness. For width 1, a right angle gives 0.5 /
        // 0.707 = 0.707 on each side, while a sharper bend stops at 0.5 * 1.5 = 0.75.
        const Vec2 side =
            LeftOf(direction) * (0.5f * point.width / std::max(glm::dot(direction, along), 1.0f / kMaxMiter));

        travelled += glm::length(arriving);
        const float u = InverseLerp(0.0f, length, travelled);
        right = AddVertex(mesh, point.position - side, {u, 0.0f}, point.color);
        const int left = AddVertex(mesh, point.position + side, {u, 1.0f}, point.color);
        if (i == 0) continue;
        // Each point adds its right vertex and then its left, so the previous pair lies two
        // indices back. Caps add vertices of their own and must wait until the loop is done.
        mesh.AddQuad(right - 2, right, left, left - 2);
        mesh.outline.insert(mesh.outline.end(), {{right - 2, right}, {left, left - 2}});
    }
    // The start goes from left to right and the end from right to left, so that a
    // counter-clockwise half turn bulges outwards and joins the two sides into one closed outline.
    AddCap(mesh, firstRight + 1, firstRight, roundCaps);
    AddCap(mesh, right, right + 1, roundCaps);
}

}  // namespace engine
