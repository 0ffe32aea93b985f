#pragma once

#include <span>

#include "engine/math/Curve.h"
#include "engine/math/RandomStream.h"
#include "engine/render/Renderer.h"

namespace engine {

class Collider;
class Node;
class Reader;

/// Position and velocity are in the world, or in the emitter's space when that has `worldSpace` off.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation = 0.0f;  ///< Degrees.
    float spin = 0.0f;      ///< Degrees per second.
    float size = 1.0f;      ///< The width at birth.
    Color color;
    float lifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float phase = 0.0f;  ///< Radians; keeps it from swaying in step with the others.
    int picture = 0;
    bool isInTrigger = false;
};

/// Emits, moves and draws short-lived pictures; docs/content/particles.md explains the fields.
/// A Vec2 that is no position is a range, from which each particle draws its own value.
class ParticleEmitter : public Renderer {
public:
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };

    // When.
    bool playOnEnable = true;
    bool loop = false;
    bool prewarm = false;
    bool destroyWhenDone = false;
    float delay = 0.0f;
    float duration = 1.0f;
    /// Switches the rates and bursts off without stopping the clock.
    bool emitting = true;
    float rate = 0.0f;
    float ratePerDistance = 0.0f;
    std::vector<Burst> bursts;
    int maxParticles = 200;

    // Where, and which way.
    float radius = 0.0f;
    Vec2 box{0.0f};
    float direction = 90.0f;
    float spread = 360.0f;
    Vec2 speed{1.0f};
    bool worldSpace = true;

    // How they move.
    Vec2 lifetime{1.0f};
    float gravity = 0.0f;
    float drag = 0.0f;
    float sway = 0.0f;
    Vec2 rotation{0.0f};
    Vec2 spin{0.0f};
    bool faceVelocity = false;
    float tumble = 0.0f;

    // How they look.
    std::vector<AssetRef<Picture>> pictures;
    std::vector<Color> colors;
    Vec2 size{1.0f};
    Curve sizeOverLife = Curve::Constant(1.0f);
    Curve alphaOverLife = Curve::Constant(1.0f);
    Gradient colorOverLife;

    std::vector<Ref<Collider>> triggers;
    /// For each particle that has entered one of `triggers`. The listener may change it.
    Signal<Particle&> onParticleEnter;

    static void Describe(Schema<ParticleEmitter>& schema);

    // These three act on the emitters below this object too.
    /// Starts a run from its beginning; a loop that is running just goes on. Live particles stay.
    void Play();
    /// Ends the run, and lets the live particles finish.
    void Stop();
    void Clear();
    /// At once, whether or not it plays.
    void Emit(int count);

    /// A run is under way, or particles are left.
    bool IsPlaying() const { return m_isInRun || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    /// The live particles, which may be changed in place. Valid until the next emission or frame.
    std::span<Particle> Particles() { return m_particles; }
    float MaxLifetime() const { return std::max(lifetime.x, lifetime.y); }

    Affine Placement() const override;
    Area LocalBounds() const override;
    void Draw(DrawList& list) override;
    int WakeOrder() const override { return -1; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void BeginRun();
    void Simulate(float seconds);
    void AdvanceRun(float seconds);
    int BurstCount(float from, float to) const;
    void Move(Particle& particle, float seconds) const;
    void NoticeTriggers();
    /// `trail` is the way the emitter came in this step, along which the particles are spread.
    void Spawn(int count, Vec2 trail);
    Particle NewParticle(const Affine& space);
    float Pick(Vec2 range) { return m_random.Range(range); }

    std::vector<Particle> m_particles;  ///< Oldest first.
    RandomStream m_random;
    float m_runTime = 0.0f;  ///< Negative during the delay.
    float m_owed = 0.0f;     ///< The fraction of a particle that the rates have earned.
    std::optional<Vec2> m_lastPosition;
    bool m_isInRun = false;
    bool m_hasPlayed = false;
};

/// `count` or `[time, count]`.
void ReadValue(ParticleEmitter::Burst& burst, const Node& node, Reader&);

}  // namespace engine
