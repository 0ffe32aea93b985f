#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {

/// Triangles in the picture's plane.
struct Mesh {
    /// An edge of the outline, directed so that the mesh lies on its left.
    struct Edge {
        int from;
        int to;
    };

    std::vector<Vec2> positions;
    /// Three indices into `positions` each, wound either way.
    std::vector<int> triangles;
    /// One per position, or none: the texture then covers the mesh's bounds once.
    std::vector<Vec2> uvs;
    /// One per position, or none for white.
    std::vector<Color> colors;
    /// The edges that are drawn smooth. `TraceOutline` finds them all.
    std::vector<Edge> outline;

    /// A rectangle cut into cells, for shaders that bend it.
    static Mesh Grid(const Area& area, int columns = 1, int rows = 1);

    void AddQuad(int a, int b, int c, int d) { triangles.insert(triangles.end(), {a, b, c, a, c, d}); }
    Area Box() const;
    /// False when an index or the length of a list is out of range.
    bool IsValid() const;
    void TraceOutline();
    void Clear();
};

/// One joint of a line of varying width and colour.
struct StrokePoint {
    Vec2 position;
    float width;
    Color color;
};

/// Adds a line with smooth edges. Its u runs from 0 to 1 along it, its v across.
void AppendStroke(Mesh& mesh, std::span<const StrokePoint> points, bool roundCaps);

}  // namespace engine
