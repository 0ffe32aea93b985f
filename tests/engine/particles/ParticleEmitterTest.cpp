/*
 * Spawns emitters from short scene texts, runs them for a set time and checks how many particles
 * live and where they are. The tests also follow an emitter's end, which waits for its children,
 * and the notices a listener gets when particles enter a trigger.
 */
#include "engine/particles/ParticleEmitter.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Particles : public EngineFixture {
protected:
    // The fields go into the emitter's own braces and the rest beside the component list, for a
    // rotation or children. The doubled braces come out of the format as single ones.
    ParticleEmitter& Emitter(std::string_view fields, std::string_view rest = {}) {
        return Spawn<ParticleEmitter>(fmt::format("{{components: [ParticleEmitter: {{{}}}], {}}}", fields, rest));
    }
};

TEST_F(Particles, RatesAndBurstsEmitWhatTheySay) {
    // The counts follow from a cycle of one second. In 2.5 seconds the looping bursts fire 5 at 0,
    // 1 and 2 and 2 at 0.7 and 1.7, which makes 19; a rate of 10.5 gives 10 in a single cycle and
    // 26 when looping.
    const std::pair<const char*, int> countsAfterTwoAndAHalfSeconds[] = {
        {"bursts: 5", 5},
        {"bursts: 5, duration: 0", 5},
        {"bursts: [[0, 5], [0.7, 2]], loop: true", 19},
        {"bursts: 5, delay: 3", 0},
        {"rate: 10.5", 10},
        {"rate: 10.5, loop: true", 26},
        {"rate: 100, loop: true, maxParticles: 7", 7},
        {"rate: 10, loop: true, emitting: false", 0},
        {"rate: 10, loop: true, prewarm: true, maxParticles: 80", 80},
        {"rate: 10, playOnEnable: false", 0},
    };
    for (const auto& [fields, count] : countsAfterTwoAndAHalfSeconds) {
        // A lifetime of 9 outlasts the run, so the count is of all particles emitted.
        const ParticleEmitter& emitter = Emitter(fmt::format("lifetime: 9, {}", fields));
        Run(2.5f);
        EXPECT_EQ(emitter.ParticleCount(), count) << fields;
    }
}

TEST_F(Particles, TheyLeaveInTheObjectsDirectionAndStayInTheWorld) {
    ParticleEmitter& emitter = Emitter("direction: 0, spread: 0, speed: 1, lifetime: 5", "rotation: 90, scale: 2");
    emitter.Emit(1);
    emitter.GetTransform().SetPosition({50, 0, 0});
    Run(1);
    // The rotation of 90 turns direction 0 upwards and the scale doubles the speed, hence 2 units
    // up in one second. Moving the emitter after the emission does not drag the particle along.
    EXPECT_NEAR(glm::distance(emitter.Particles()[0].position, Vec2(0, 2)), 0.0f, 1e-3f);
    EXPECT_TRUE(emitter.WorldBounds().Contains({0, 2, 0}));
}

TEST_F(Particles, ItDestroysItselfOnlyWhenItsChildrenHavePlayedOut) {
    const Ref emitter(
        &Emitter("bursts: 1, playOnEnable: false, destroyWhenDone: true",
                 "children: [{components: [ParticleEmitter: {bursts: 1, lifetime: 3, playOnEnable: false}]}]"));
    Run(1);
    // Playing the parent starts the child as well, whose particle lives 3 seconds: the parent is
    // still there after 2.5 and gone after 3.5.
    emitter->Play();
    Run(2.5f);
    EXPECT_TRUE(emitter);
    Run(1);
    EXPECT_FALSE(emitter);
}

TEST_F(Particles, AListenerHearsOfEachEntryOnceAndMayEndTheParticle) {
    ParticleEmitter& emitter = Emitter("bursts: 2, spread: 0, lifetime: 9, triggers: ./Lid",
                                       "children: [{name: Lid, position: [0, 2], components: [BoxCollider: {}]}]");
    int entries = 0;
    emitter.onParticleEnter.Add(&emitter, [&](Particle& particle) {
        // Cuts short only the first particle to enter; the other stays alive beyond the end of the
        // run.
        if (++entries == 1) particle.remainingLifetime = 0.01f;
    });
    Run(3);
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(emitter.ParticleCount(), 1);
}

}  // namespace
