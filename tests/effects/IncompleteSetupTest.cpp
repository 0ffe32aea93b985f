/*
 * Spawns effect components whose content leaves out things they would work with, and checks that
 * they either get through their life quietly or log an error that points at the problem. The first
 * test takes each setup through deactivation, ten steps and destruction, while the second looks
 * for a given text in the log after two steps.
 */
#include "support/GameFixture.h"

using namespace engine;

namespace {

using IncompleteEffects = GameFixture;

TEST_F(IncompleteEffects, DoNothingFromStartToEnd) {
    AddContent("Gaze.asset", "{type: PW.Modular.Vector3Variable, InitialValue: [5, 5]}");
    AddContent("Length.asset", "type: PW.Modular.FloatVariable");
    // Each literal becomes a std::string here, so that the braces can be joined on with + below.
    for (const std::string setup : {
             "components: [SL.TriggerSkeletonAnimationSL: {}]",
             "position: [500, 0], components: [ChildrenRotator: {bounds: [-1, -1, 1, 1]}]",
             "components: [EyeLookAtPosition: {position: Gaze}]",
             "components: [RotateDependingOnTransformScale: {}]",
             "components: [SL.RotateRB2DBetweenAngles: {}]",
             "components: [IKSolver2D: {IKChainStart: .}]",
             "components: [SVGAnimatorSelecFrame: {resetToFirstFrameOnDisable: true}]",
             "components: [OpenEyes: {}]",
             "components: [SpriteRenderer: {}, SL.SpriteAnimation: {}, SetRandomSprite: {}, RandomSpriteOnStart: {}]",
             "components: [RotateChildrenEveryEachTime: {randomTimerMoveRange: 0}]",
             "components: [CarCharacterAnimation: {eyesMinMaxTime: 0, mouthMinMaxTime: 0, eyebrowsMinMaxTime: 0}]",
             "components: [ParticleEmitter: {}, ParticlesPlayer: {objects: [., .], durations: [Length]}]",
         }) {
        SCOPED_TRACE(setup);
        // This copy is switched off before any step, which covers being disabled without having
        // run a frame. The second copy runs first and is then destroyed.
        Spawn("{" + setup + "}").SetActive(false);
        SceneObject& object = Spawn("{" + setup + "}");
        Step(10);
        object.Destroy();
        Step();
    }
}

TEST_F(IncompleteEffects, ThoseThatCannotWorkSaySo) {
    for (const auto& [setup, error] : {
             // std::pair turns its literals into const char*, so entries of different lengths
             // share one type and the braced list can be deduced.
             std::pair("components: [SL.Animationtouch: {}]", "No Skeleton data found for animationtouch"),
             std::pair("components: [SL.DebugRendererMasker: {}]", "please add an Image or a Renderer"),
             std::pair("{components: [SL.Rope: {}], children: [name: Link]}", "assign a hinge joint"),
             std::pair("{name: Loose, components: [RopeCharacterJoint: {}]}", "Loose"),
         }) {
        Spawn(setup);
        Step(2);
        EXPECT_TRUE(log.TakeError(error)) << setup;
    }
}

}  // namespace
