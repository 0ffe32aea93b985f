/*
 * Runs particle effects, a pooler and components that pick a sprite or a colour at random or in
 * turn, then inspects the particles, bodies and renderers they acted on. Random results are judged
 * by a property that holds for every allowed outcome, not by a fixed value. Objects that should
 * vanish are watched through a Ref, which turns false once its target is gone.
 */
#include "effects/particles/Explosion.h"
#include "effects/particles/PoolerPopulateObject.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

using ParticleEffects = GameFixture;
using Randomisers = GameFixture;

TEST_F(ParticleEffects, AnExplosionPlaysItsActivePartsAndAlignsItsSparks) {
    auto& explosion = Spawn<FX::Explosion>(R"(
components: [FX.Explosion: {Main: Main, Ring: [Ring], Sparks: Sparks}]
children:
  - {name: Main, components: [ParticleEmitter: &burst {playOnEnable: false, bursts: 5}]}
  - {name: Ring, active: false, components: [ParticleEmitter: *burst]}
  - {name: Sparks, components: [ParticleEmitter: *burst, FX.SparkParticles: {}]})");
    // The flag is only a request, which the explosion acts on in the frames that follow. Ring sits
    // on an inactive object and so must be left out.
    explosion.play = true;
    Step(3);
    EXPECT_EQ(explosion.Main->ParticleCount(), 5);
    EXPECT_FALSE(explosion.Ring[0]->IsPlaying());
    const std::span<Particle> sparks = explosion.GetTransform().Find("Sparks")->Get<ParticleEmitter>()->Particles();
    // Without this check an emitter that had no particles would pass the loop below unseen.
    ASSERT_EQ(sparks.size(), 5u);
    for (const Particle& spark : sparks) EXPECT_NEAR(spark.rotation, AngleOf(spark.velocity), 0.01f);
}

TEST_F(ParticleEffects, MudIsNudgedOnceATickAndRemovedFarFromHome) {
    Spawn(
        "components: [BoxCollider: {trigger: true, size: 50}, SL.AddForceToParticles: {force: 60, tickTimeRange: 1}]");
    const Ref blob =
        &Spawn<Body>("{layer: Mud, components: [Body: {gravityScale: 0}, CircleCollider: {}, SL.DeleteParticles: {}]}");
    Run(2.5f);
    // Two full seconds of ticks have passed, and the 2.0 is two pushes of 1 each; a push in every
    // frame would give far more.
    EXPECT_NEAR(blob->Velocity().x, 2.0f, 0.01f);
    blob->SetPosition({0.0f, -126.0f});
    Step(2);
    EXPECT_FALSE(blob);
}

TEST_F(ParticleEffects, ThePoolerTakesBackOnlyWhatItLent) {
    AddContent("Bubble.template", "components: [ObjectPooler.PoolableEntity: {}]");
    auto& pooler = Spawn<PoolerPopulateObject>("components: [PoolerPopulateObject: {template: Bubble.template}]");
    Step();
    SceneObject* bubble = pooler.InstantiateObject({3, 4});
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->GetTransform().Position(), Vec3(3, 4, 0));
    pooler.ReleaseObject(bubble);
    EXPECT_FALSE(bubble->IsActive());
    // A second return of the same object must be refused with an error, since it is no longer on
    // loan.
    pooler.ReleaseObject(bubble);
    EXPECT_TRUE(log.TakeError("Not foung bubble"));

    pooler.original = nullptr;
    EXPECT_EQ(pooler.InstantiateObject({}), nullptr);
    log.TakeError("");
}

TEST_F(Randomisers, SpritesAreTakenInTurn) {
    std::vector<const Picture*> shown;
    for (int i = 0; i < 3; ++i) {
        const auto& renderer = Spawn<SpriteRenderer>(
            "components: [SpriteRenderer: {}, SL.ChooseSpriteAtStart: {sprites: [fx_dot, fx_star]}]");
        Step();
        shown.push_back(renderer.Sprite().get());
    }
    // The turn is shared between separate objects: with two sprites the third object gets the
    // first one's again. Only the relation is checked, so it does not matter which sprite starts.
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[0], shown[2]);
}

TEST_F(Randomisers, ColoursLieOnTheirRangeAndReachAVectorRendererToo) {
    for (const std::string randomiser : {
             "SL.RandomSpriteColor: {colors: [[1, 0, 0, 1], [0, 1, 0, 1]]}",
             "SetRandomColorAtStartBetweenTwoColors: {minColor: [1, 0, 0, 1], maxColor: [0, 1, 0, 1]}",
             "SetRandomColorFromGradient: {gradient: [[0, '#FF0000'], [1, '#00FF00']]}",
         }) {
        const auto& renderer = Spawn<Renderer>("components: [VectorRenderer: {}, " + randomiser + "]");
        Step();
        // Any mix of pure red and pure green has parts that add up to 1, as in 0.7 + 0.3, and so
        // have the two ends themselves.
        EXPECT_NEAR(renderer.GetColor().r + renderer.GetColor().g, 1.0f, 0.001f) << randomiser;
    }
}

}  // namespace
