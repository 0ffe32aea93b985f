/*
 * Spawns small objects from inline YAML, lets simulated time pass and compares positions, angles
 * and scales with values worked out by hand. The components are driven as a scene would drive
 * them, through fields, moved transforms and the clock. Step counts frames and Run counts seconds,
 * and turning objects are compared through DeltaAngle so that whole turns make no difference.
 */
#include "effects/motion/ChildResets.h"
#include "effects/motion/DistanceRotators.h"
#include "effects/motion/IKSolver2D.h"
#include "effects/motion/WaveSineMovement.h"
#include "engine/tween/Tweens.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

class MechanicalMotion : public GameFixture {
protected:
    // Lays the bones out along the x axis and puts the solver on a sibling of the chain, so that
    // moving the handle does not drag the bones with it. Doubled braces are literal ones to fmt.
    IKSolver2D& AddArm(float upperBone, float lowerBone) {
        return Spawn<IKSolver2D>(fmt::format(R"(
children:
  - children: [{{position: [{}, 0], children: [{{name: Hand, position: [{}, 0]}}]}}]
  - components: [IKSolver2D: {{IKChainStart: Hand}}])",
                                             upperBone, lowerBone));
    }
};

TEST_F(MechanicalMotion, AnArmReachesWhatItCanAndPointsAtTheRest) {
    struct Case {
        float upperBone, lowerBone;
        Vec2 handle;
        bool isInverted;
        Vec2 elbow, hand;
    };
    for (const Case& c : {
             // Bones of 5 and 5 with the handle 8 away put the elbow halfway, at x = 4, and
             // sqrt(25 - 16) = 3 to the side; inversion flips only that 3. At a distance of 20 the
             // arm is straight and ends at 10. Bones of 5 and 1 get no nearer than 5 - 1 = 4, so
             // the hand stays there although the handle is at 2.
             Case{5, 5, {8, 0}, false, {4, 3}, {8, 0}},
             Case{5, 5, {8, 0}, true, {4, -3}, {8, 0}},
             Case{5, 5, {0, 20}, false, {0, 5}, {0, 10}},
             Case{5, 1, {0, 2}, false, {0, 5}, {0, 4}},  // Too near for a triangle.
             Case{5, 5, {0, 0}, false, {5, 0}, {0, 0}},
             Case{0, 5, {0, 2}, false, {0, 0}, {0, 5}},
         }) {
        SCOPED_TRACE(fmt::format("{} and {} to {}, {}", c.upperBone, c.lowerBone, c.handle.x, c.handle.y));
        IKSolver2D& arm = AddArm(c.upperBone, c.lowerBone);
        arm.InvertIK = c.isInverted;
        arm.GetTransform().SetPosition2D(c.handle);
        Step();
        EXPECT_LT(glm::distance(arm.Elbow()->Position2D(), c.elbow), 0.01f);
        EXPECT_LT(glm::distance(arm.IKChainStart->Position2D(), c.hand), 0.01f);
    }
}

TEST_F(MechanicalMotion, ALazyArmWaitsForAChange) {
    IKSolver2D& arm = AddArm(5, 5);
    arm.UpdateMode = IKSolver2D::UpdateModeTypes::OnlyOnTransformChange;
    // The first frame uses up the change that spawning made, so only a later move can ask for an
    // update.
    Step();
    EXPECT_FALSE(arm.ShouldUpdate());
    arm.GetTransform().Translate({1, 0, 0});
    EXPECT_TRUE(arm.ShouldUpdate());
}

TEST_F(MechanicalMotion, AWaveOffScreenMovesOnlyWhenItRunsByItself) {
    const auto addWave = [this](const char* fields) -> Transform& {
        return Spawn(fmt::format("{{position: [500, 7], components: [WaveSineMovement: {{{}}}]}}", fields))
            .GetTransform();
    };
    const Transform& managed = addWave("");
    const Transform& local = addWave("updateOnPlayerDistance: false");
    const Transform& inWorld = addWave("updateOnPlayerDistance: false, useLocalPos: false");
    // The wave stands at -0.1 by then. As a local position it replaces the height of 7, while in
    // world space it is added: 7 - 0.1 = 6.9.
    Run(kPi / 2.0f);
    EXPECT_EQ(managed.Position2D(), Vec2(500, 7));
    EXPECT_LT(glm::distance(local.Position2D(), Vec2(500, -0.1f)), 0.001f);
    EXPECT_LT(glm::distance(inWorld.Position2D(), Vec2(500, 6.9f)), 0.001f);
}

TEST_F(MechanicalMotion, ARotatorGoesOnWhereItLeftOffAndEndsWithItsObject) {
    const int tweens = Tweens::LiveCount();
    auto& rotator = Spawn<ChildrenRotator>(R"(
components: [ChildrenRotator: {rotationTime: 4, bounds: [-1, -1, 1, 1]}]
children: [children: [components: [FreezeRotationOnDistanceUpdater: {setToZero: true}]]])");
    const Transform& blade = *rotator.GetTransform().Child(0);
    Run(4.5f);
    rotator.GetTransform().SetPosition2D({500, 0});
    Step(4);
    const float angle = blade.LocalAngle();
    // A turn takes 4 s, so the second spent back at the origin is worth 90 degrees; had the second
    // far away counted too, the difference would be 180.
    Run(1.0f);
    rotator.GetTransform().SetPosition2D({0, 0});
    Run(1.0f);
    EXPECT_NEAR(DeltaAngle(angle, blade.LocalAngle()), 90.0f, 6.0f);
    EXPECT_NEAR(DeltaAngle(0.0f, blade.Child(0)->Angle()), 0.0f, 2.0f);
    rotator.GetObject().Destroy();
    Step(2);
    EXPECT_EQ(Tweens::LiveCount(), tweens);
}

TEST_F(MechanicalMotion, ResetsRestoreOnlyTheChildrenTheyKnew) {
    SceneObject& parent = Spawn(
        "{components: [ResetChildrenScale: {}, ResetChildrenRotation: {}], children: [{scale: 2, rotation: 40}]}");
    Transform& known = *parent.GetTransform().Child(0);
    // Created after the resets have recorded their children, so it is zeroed with the rest but has
    // no stored scale to return to.
    const Transform& late = SceneObject::Create("Late", &parent.GetTransform()).GetTransform();
    known.SetAngle(0.0f);
    parent.Get<ResetChildrenScale>()->SetScaleToZero();
    parent.Get<ResetChildrenScale>()->ResetScale();
    parent.Get<ResetChildrenRotation>()->ResetRotation();
    EXPECT_EQ(known.LocalScale().x, 2.0f);
    EXPECT_NEAR(known.Angle(), 40.0f, 0.01f);
    EXPECT_EQ(late.LocalScale().x, 0.0f);
}

TEST_F(MechanicalMotion, ATippedBodyIsBroughtBackFromEitherSide) {
    for (const float side : {1.0f, -1.0f}) {
        const SceneObject& plank = Spawn(fmt::format(
            "{{rotation: {}, components: [Body: {{type: Kinematic}}, SL.RotateRB2DBetweenAngles: {{}}]}}", side * 40));
        Run(1.5f);
        EXPECT_NEAR(DeltaAngle(0.0f, plank.GetTransform().Angle()), side * 10.0f, 0.5f);
    }
}

}  // namespace
