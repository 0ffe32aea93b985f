/*
 * Checks that a terrain writes its outline into the edge collider beside it, curved when smooth
 * and straight otherwise, and answers heights from it.
 */
#include "engine/render/Terrain.h"

#include "engine/physics/Collider.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using TerrainTest = EngineFixture;

TEST_F(TerrainTest, ShapesItsColliderAsHillsOrStraightLines) {
    auto& terrain = Spawn<Terrain>("components: [EdgeCollider: {}, Terrain: {points: [[0, 0], [10, 0], [18, 4]]}]");
    const auto& surface = terrain.Get<EdgeCollider>()->Points();
    ASSERT_EQ(surface.size(), 10u) << "one segment for the level part, and one a unit for the hill";
    EXPECT_EQ(surface[5], Vec2(14, 2));
    // A straight slope would already be at 0.5 here, at x = 11; the curve starts flatter.
    EXPECT_LT(surface[2].y, 0.25f);
    EXPECT_EQ(terrain.HeightAt(99), 4);

    terrain.smooth = false;
    terrain.Build();
    EXPECT_EQ(surface, terrain.points);
    EXPECT_EQ(terrain.HeightAt(11), 0.5f);
}

}  // namespace
