/*
 * Checks the two ways dirt is handled: a pile whose outline is a row of columns that can be
 * bitten, grown, slumped and reset, and a hole that fills up by lumps or by time. The helpers
 * build both from inline templates, and a pile needs some simulated time before it reacts to
 * anything. Lumps link the two, as they make a load bed grow or add to a hole's effect.
 */
#include "support/GameFixture.h"
#include "world/dirt/DynamicGroundMesh.h"
#include "world/dirt/HoleEventController.h"
#include "world/dirt/Mud.h"

using namespace engine;
using namespace SL;

namespace {

class Dirt : public GameFixture {
protected:
    /// 10 wide and 2 high, in 40 columns.
    DynamicGroundMesh& AddPile(const std::string& fields = "isForEvent: true") {
        // The erosion distance of 100 keeps slumping out of the way, so that a bite's shape can be
        // checked exactly; the slumping test lowers it to 1.
        return Spawn<DynamicGroundMesh>(R"(
components:
  - MeshRenderer: {}
  - PolygonCollider: {trigger: true, points: [[0, 0], [0, 2], [10, 2]]}
  - SL.DynamicGroundMesh: {scaleFactor: 0.25, meshCurve: 8, meshCurveMax: 12, erosionDistance: 100, )" +
                                        fields + "}");
    }
    HoleEventController& AddHole() {
        auto& hole = Spawn<HoleEventController>(R"(
components:
  - SL.HoleEventController:
      sumEffect: 0.25
      goingUpTextTransform: Level
      minMaxLocalPosGoingUp: [-4, 0]
      onFinished: [{target: Level, call: SetActive, with: false}]
children: [{name: Level}])");
        Run(1.0f);
        return hole;
    }
};

TEST_F(Dirt, ABiteDentsItsColumnsAndNoOthers) {
    DynamicGroundMesh& pile = AddPile();
    Run(0.5f);
    pile.EatGround(5.0f, 2.0f, false);
    Run(1.0f);
    // Points 0 and 41 are the bottom corners. The bite is eight columns wide, like meshCurve, and
    // takes 0.75 off the height of 2.
    for (int i = 1; i <= 40; ++i) EXPECT_NEAR(pile.Outline()[i].y, i >= 16 && i <= 23 ? 1.25f : 2.0f, 0.02f) << i;
}

TEST_F(Dirt, HeightsKeepToTheirLimitsAndCornersStayPut) {
    DynamicGroundMesh& pile = AddPile("eatForce: 50, growForce: 9");
    Run(0.5f);
    // Both places lie far outside the pile, yet the bite still reaches its end column, which stops
    // at 0.025 instead of 0.
    for (const float x : {-100.0f, 100.0f}) pile.EatGround(x, 0.0f, false);
    pile.EatGround(5.0f, 0.0f, true);
    Run(1.0f);
    EXPECT_EQ(pile.Outline().front(), Vec2(0.0f));
    EXPECT_EQ(pile.Outline().back(), Vec2(9.75f, 0.0f));
    EXPECT_FLOAT_EQ(pile.Outline()[1].y, 0.025f);
    EXPECT_FLOAT_EQ(pile.Outline()[20].y, 3.0f);

    pile.ResetGround();
    EXPECT_FLOAT_EQ(pile.Outline()[20].y, 2.0f);
}

TEST_F(Dirt, SteepSidesSlump) {
    DynamicGroundMesh& pile = AddPile();
    pile.erosionDistance = 1.0f;
    Run(0.5f);
    pile.EatGround(5.0f, 2.0f, false);
    Run(1.0f);
    // Column 15 is just outside the bite, so it can only have sunk by sliding into the dent.
    EXPECT_LT(pile.Outline()[15].y, 1.9f);
}

TEST_F(Dirt, APileThatIsNotBuiltYetIgnoresEverything) {
    DynamicGroundMesh& pile = AddPile();
    pile.EatGround(5.0f, 2.0f, false);
    pile.UniformGrow();
    Run(1.5f);
    EXPECT_FLOAT_EQ(pile.Outline()[20].y, 2.0f);
}

TEST_F(Dirt, ALoadBedSwallowsALumpAndGrows) {
    DynamicGroundMesh& bed = AddPile("isForEvent: false");
    Run(0.5f);
    const Ref lump = &Spawn("{template: DirtClod.template, position: [2, 4]}");
    Run(2.0f);
    EXPECT_FALSE(lump);
    // The lump lands near x = 2, but the bed rises by 0.5 over its whole width.
    for (const int i : {1, 20, 40}) EXPECT_NEAR(bed.Outline()[i].y, 2.5f, 0.02f);
}

TEST_F(Dirt, LumpsFillAHole) {
    HoleEventController& hole = AddHole();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(hole.goingUpTextTransform->LocalPosition().y, static_cast<float>(i) - 4.0f, 0.01f);
        EXPECT_FALSE(hole.IsFinished());
        hole.AddMud();
        Run(0.3f);
    }
    EXPECT_TRUE(hole.IsFinished());
    EXPECT_FALSE(hole.goingUpTextTransform->GetObject().IsActive());
}

TEST_F(Dirt, AStartedHoleFillsItselfEvenWhileLumpsLand) {
    HoleEventController& hole = AddHole();
    hole.sumEffect = 0.01f;
    Run(12.0f);
    hole.startEvent = true;
    Run(9.9f);
    // The 12 seconds before the start must not count, and 9.9 seconds after it nothing has filled
    // yet.
    EXPECT_EQ(hole.effect, 0.0f);
    for (int i = 0; i < 3; ++i) {
        hole.AddMud();
        Run(0.3f);
        EXPECT_FALSE(hole.IsFinished());
    }
    // Three lumps add only 0.03, so time does the filling: not done 10.8 seconds after the start,
    // done by 11.2.
    Run(0.4f);
    EXPECT_TRUE(hole.IsFinished());
}

TEST_F(Dirt, ALumpDropsThroughTheRoadAtItsFallPointAndCountsOnce) {
    HoleEventController& hole = AddHole();
    Spawn("{layer: GroundForWheels, components: [EdgeCollider: {points: [[-50, 0], [50, 0]]}]}");
    const Ref lump = &Spawn<FallingInHoleObject>("{template: MudLump.template, position: [0.5, 0.9]}");
    lump->fallPoint = &hole.GetTransform();
    lump->holeController = &hole;
    Run(1.0f);
    EXPECT_TRUE(lump->IsRolling()) << "until it is made active";

    lump->SetActive();
    Run(3.0f);
    // Exactly one lump's worth: touching the hole for several steps must not add to it again.
    EXPECT_FLOAT_EQ(hole.effect, 0.25f);
    EXPECT_FALSE(lump) << "it has fallen out of sight";
}

}  // namespace
