/*
 * Measures simple outlines and cuts them into triangles or convex pieces. Rings hold indices into
 * the caller's outline, so results refer to its points without copying them. Triangulate brings
 * the ring into counter-clockwise order and clips corners; ConvexPieces then merges those
 * triangles wherever the result stays convex.
 */
#include "engine/math/Polygon.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace engine::Polygon {
namespace {

using Outline = std::span<const Vec2>;
using Ring = std::vector<int>;

/// Positive when the path a, b, c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

int Before(const Ring& ring, size_t corner) {
    // The size is added first because the index is unsigned and corner 0 would wrap around.
    return ring[(corner + ring.size() - 1) % ring.size()];
}

int After(const Ring& ring, size_t corner) {
    return ring[(corner + 1) % ring.size()];
}

float TurnAt(Outline outline, const Ring& ring, size_t corner) {
    return Turn(outline[Before(ring, corner)], outline[ring[corner]], outline[After(ring, corner)]);
}

bool IsEar(Outline outline, const Ring& ring, size_t corner) {
    const Vec2 a = outline[Before(ring, corner)], b = outline[ring[corner]], c = outline[After(ring, corner)];
    // An ear turns left and has no other point inside or on its edge. Points are compared by
    // position, so a second point at the same place as a corner does not block it.
    return Turn(a, b, c) > 0.0f && std::ranges::none_of(ring, [&](int index) {
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0.0f && Turn(b, c, p) >= 0.0f &&
                      Turn(c, a, p) >= 0.0f;
           });
}

/// An outline without an ear is flat or crosses itself; giving up its flattest corner does the least harm.
size_t CornerToClip(Outline outline, const Ring& ring) {
    size_t flattest = 0;
    for (size_t corner = 0; corner < ring.size(); ++corner) {
        if (IsEar(outline, ring, corner)) return corner;
        if (std::abs(TurnAt(outline, ring, corner)) < std::abs(TurnAt(outline, ring, flattest))) flattest = corner;
    }
    return flattest;
}

bool IsConvex(Outline outline, const Ring& ring) {
    for (size_t corner = 0; corner < ring.size(); ++corner) {
        // Straight corners pass, so points along a side do not prevent a merge.
        if (TurnAt(outline, ring, corner) < 0.0f) return false;
    }
    return true;
}

/// The two pieces as one, when they share a side.
std::optional<Ring> Joined(const Ring& first, const Ring& second) {
    for (size_t i = 0; i < first.size(); ++i) {
        for (size_t j = 0; j < second.size(); ++j) {
            // Two counter-clockwise pieces run along a shared side in opposite directions, hence
            // the crossed comparison.
            if (first[i] != After(second, j) || After(first, i) != second[j]) continue;
            Ring joined;
            // Each piece leaves out its own start of the shared side, which the other supplies.
            // {0,1,2} and {0,2,3} share the side between 2 and 0 and give {0,1,2,3}.
            for (size_t k = 1; k < first.size(); ++k) joined.push_back(first[(i + k) % first.size()]);
            for (size_t k = 1; k < second.size(); ++k) joined.push_back(second[(j + k) % second.size()]);
            return joined;
        }
    }
    return std::nullopt;
}

/// Lets piece `index` take in the first later piece with which it stays convex.
bool AbsorbNeighbour(Outline outline, std::vector<Ring>& pieces, size_t index, int maxCorners) {
    for (size_t other = index + 1; other < pieces.size(); ++other) {
        std::optional<Ring> joined = Joined(pieces[index], pieces[other]);
        if (!joined || std::ssize(*joined) > maxCorners || !IsConvex(outline, *joined)) continue;
        pieces[index] = std::move(*joined);
        pieces.erase(pieces.begin() + other);
        return true;
    }
    return false;
}

}  // namespace

float SignedArea(Outline outline) {
    float doubled = 0.0f;
    // A fan of triangles from corner 0. Areas outside a hollow outline cancel by sign, and fewer
    // than three points give 0.
    for (size_t i = 2; i < outline.size(); ++i) doubled += Turn(outline[0], outline[i - 1], outline[i]);
    return doubled / 2.0f;
}

bool Contains(Outline outline, Vec2 point) {
    bool isInside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const bool spansHeight = (a.y > point.y) != (b.y > point.y);
        // Counts the sides to the right of the point; an odd number means inside. A corner exactly
        // at the point's height counts as below it, so two sides meeting there are not both
        // counted by mistake.
        if (spansHeight && (Turn(a, b, point) > 0.0f) == (b.y > a.y)) isInside = !isInside;
    }
    return isInside;
}

std::vector<int> Triangulate(Outline outline) {
    Ring ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    // IsEar looks for left turns, so a clockwise outline is walked backwards.
    if (SignedArea(outline) < 0.0f) std::ranges::reverse(ring);

    std::vector<int> triangles;
    while (ring.size() >= 3) {
        const size_t corner = CornerToClip(outline, ring);
        triangles.insert(triangles.end(), {Before(ring, corner), ring[corner], After(ring, corner)});
        // Each pass removes one corner, so the loop ends, and n corners give n - 2 triangles.
        ring.erase(ring.begin() + corner);
    }
    return triangles;
}

std::vector<Ring> ConvexPieces(Outline outline, int maxCorners) {
    const std::vector<int> triangles = Triangulate(outline);
    std::vector<Ring> pieces;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        Ring triangle(triangles.begin() + i, triangles.begin() + i + 3);
        // Leaves out flat and clockwise triangles, as Joined relies on pieces that run
        // counter-clockwise.
        if (TurnAt(outline, triangle, 0) > 0.0f) pieces.push_back(std::move(triangle));
    }
    for (size_t index = 0; index < pieces.size();) {
        // After a merge the same piece tries again, since its new sides may touch further pieces.
        // With `maxCorners` at 3 the triangles stay as they are.
        if (!AbsorbNeighbour(outline, pieces, index, maxCorners)) ++index;
    }
    return pieces;
}

}  // namespace engine::Polygon
