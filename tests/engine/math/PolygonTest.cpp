/*
 * Splits outlines into triangles and convex pieces and compares the summed areas with that of the
 * outline, so that a gap or an overlap shows as a difference.
 */
#include "engine/math/Polygon.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The result keeps its sign, which depends on the direction the indices run in.
float AreaOf(const std::vector<Vec2>& outline, std::span<const int> indices) {
    std::vector<Vec2> corners;
    for (const int index : indices) corners.push_back(outline[index]);
    return Polygon::SignedArea(corners);
}

}  // namespace

TEST(Polygon, TrianglesAndConvexPiecesCoverTheOutlineExactly) {
    const std::vector<std::vector<Vec2>> outlines{
        {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},  // A cup.
        {{0, 0}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 0}},                  // Clockwise, with points on a side.
        {{0, 0}, {1, 0}, {2, 2}, {3, 0}, {4, 0}, {4, -1}, {0, -1}},        // A spike.
    };
    for (const std::vector<Vec2>& outline : outlines) {
        const std::vector<int> triangles = Polygon::Triangulate(outline);
        // An outline of n points gives n - 2 triangles, points along a straight side included: the
        // cup's 8 points give 6 triangles, or 18 indices.
        ASSERT_EQ(triangles.size(), 3 * (outline.size() - 2));
        float triangleArea = 0.0f, pieceArea = 0.0f;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            triangleArea += std::abs(AreaOf(outline, {&triangles[i], 3}));
        }
        for (const std::vector<int>& piece : Polygon::ConvexPieces(outline, 4)) {
            EXPECT_LE(piece.size(), 4u);
            // Added without abs, so a piece running the wrong way would subtract; this holds for
            // the clockwise outline too.
            pieceArea += AreaOf(outline, piece);
        }
        EXPECT_FLOAT_EQ(triangleArea, std::abs(Polygon::SignedArea(outline)));
        EXPECT_FLOAT_EQ(pieceArea, triangleArea);
    }
    EXPECT_TRUE(Polygon::Contains(outlines[0], {0.5f, 2}));
    // The point lies in the cup's opening, between x 1 and 2 and above y 1.
    EXPECT_FALSE(Polygon::Contains(outlines[0], {1.5f, 2}));
    // Three points on a line enclose no area and give no piece.
    EXPECT_TRUE(Polygon::ConvexPieces(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}}, 8).empty());
}
