/*
 * Spawns short-lived particles, moves them and draws them as pictures. OnLateUpdate drives each
 * frame: Simulate ages and moves what lives and drops the dead, then AdvanceRun moves the clock on
 * and counts what bursts, rate and distance call for. Spawn caps that count and NewParticle draws
 * the random values. Stored positions are in the world or in the emitter's own space, and
 * Placement tells drawing and trigger tests which. Timed emission needs BeginRun first, while Emit
 * works without a run.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"

ENGINE_TYPE(engine::ParticleEmitter);

namespace engine {
namespace {

constexpr float kSwayRadiansPerSecond = 4.0f;
constexpr float kPrewarmStep = 0.1f;
/// A longer move within one frame is a jump to another place, which leaves no trail.
constexpr float kLongestTrail = 3.0f;

float AgeOf(const Particle& particle) {
    return particle.lifetime - particle.remainingLifetime;
}

}  // namespace

void ReadValue(ParticleEmitter::Burst& burst, const Node& node, Reader&) {
    // `[0.5, 20]` gives 20 particles half a second into the run; a bare `20` gives them at its
    // start.
    burst = node.IsList() ? ParticleEmitter::Burst{node.At(0).Float(), node.At(1).Int()}
                          : ParticleEmitter::Burst{0.0f, node.Int()};
}

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
    schema.Inherit<Renderer>()
        .Field("playOnEnable", &ParticleEmitter::playOnEnable)
        .Field("loop", &ParticleEmitter::loop)
        .Field("prewarm", &ParticleEmitter::prewarm)
        .Field("destroyWhenDone", &ParticleEmitter::destroyWhenDone)
        .Field("delay", &ParticleEmitter::delay)
        .Field("duration", &ParticleEmitter::duration)
        .Field("emitting", &ParticleEmitter::emitting)
        .Field("rate", &ParticleEmitter::rate)
        .Field("ratePerDistance", &ParticleEmitter::ratePerDistance)
        .Field("bursts", &ParticleEmitter::bursts)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("radius", &ParticleEmitter::radius)
        .Field("box", &ParticleEmitter::box)
        .Field("direction", &ParticleEmitter::direction)
        .Field("spread", &ParticleEmitter::spread)
        .Field("speed", &ParticleEmitter::speed)
        .Field("worldSpace", &ParticleEmitter::worldSpace)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("sway", &ParticleEmitter::sway)
        .Field("rotation", &ParticleEmitter::rotation)
        .Field("spin", &ParticleEmitter::spin)
        .Field("faceVelocity", &ParticleEmitter::faceVelocity)
        .Field("tumble", &ParticleEmitter::tumble)
        .Field("pictures", &ParticleEmitter::pictures)
        .Field("colors", &ParticleEmitter::colors)
        .Field("size", &ParticleEmitter::size)
        .Field("sizeOverLife", &ParticleEmitter::sizeOverLife)
        .Field("alphaOverLife", &ParticleEmitter::alphaOverLife)
        .Field("colorOverLife", &ParticleEmitter::colorOverLife)
        .Field("triggers", &ParticleEmitter::triggers)
        .Action("Play", &ParticleEmitter::Play)
        .Action("Stop", &ParticleEmitter::Stop)
        .Action("Clear", &ParticleEmitter::Clear)
        .Action("Emit", &ParticleEmitter::Emit);
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : GetAllInChildren<ParticleEmitter>(Inactive::Include)) {
        // An inactive emitter is passed over: OnDisable has ended its run, and OnEnable decides
        // whether a new one starts.
        if (emitter->GetObject().IsActive()) emitter->BeginRun();
    }
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : GetAllInChildren<ParticleEmitter>(Inactive::Include)) emitter->m_isInRun = false;
}

void ParticleEmitter::Clear() {
    for (ParticleEmitter* emitter : GetAllInChildren<ParticleEmitter>(Inactive::Include)) emitter->m_particles.clear();
}

void ParticleEmitter::Emit(int count) {
    // Leaves the run and m_hasPlayed alone, so particles from here do not by themselves make
    // destroyWhenDone apply.
    Spawn(count, Vec2(0.0f));
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    m_random = RandomStream(Random::Stream().Next());
    if (playOnEnable) BeginRun();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    m_isInRun = false;
    m_particles.clear();
}

void ParticleEmitter::BeginRun() {
    if (m_isInRun && loop) return;
    m_isInRun = m_hasPlayed = true;
    m_runTime = -delay;
    // Forgetting the place keeps the new run from laying a trail from where the last one ended,
    // and lets OnLateUpdate warm up again.
    m_lastPosition.reset();
}

void ParticleEmitter::OnLateUpdate() {
    if (IsPlaying()) {
        // Warming waits until now because an emitter is often placed after it is enabled.
        const bool isCold = prewarm && m_isInRun && !m_lastPosition;
        // Enough steps to cover the longest lifetime: 0.25 seconds takes three steps of 0.1. The
        // first one sets m_lastPosition, so a run warms up only once.
        for (int step = isCold ? CeilToInt(MaxLifetime() / kPrewarmStep) : 0; step > 0; --step) Simulate(kPrewarmStep);
        Simulate(Time::Delta());
        if (!triggers.empty()) NoticeTriggers();
    } else if (destroyWhenDone && m_hasPlayed) {
        if (std::ranges::none_of(GetAllInChildren<ParticleEmitter>(), &ParticleEmitter::IsPlaying)) DestroyObject(this);
    }
}

void ParticleEmitter::Simulate(float seconds) {
    for (Particle& particle : m_particles) Move(particle, seconds);
    // The dead go before the run spawns, which frees their places under maxParticles in the same
    // step. New particles first move in the next step.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
    if (m_isInRun) AdvanceRun(seconds);
}

void ParticleEmitter::Move(Particle& particle, float seconds) const {
    particle.remainingLifetime -= seconds;
    particle.velocity.y -= gravity * seconds;
    // Dividing slows a particle without ever turning it back, however long the step: a drag of 20
    // over 0.1 seconds leaves a third of the speed, where subtracting would reverse it.
    particle.velocity /= 1.0f + drag * seconds;
    particle.position += particle.velocity * seconds;
    if (sway != 0.0f)
        particle.position.x += sway * seconds * std::sin(particle.phase + AgeOf(particle) * kSwayRadiansPerSecond);
    particle.rotation += particle.spin * seconds;
}

void ParticleEmitter::AdvanceRun(float seconds) {
    const Vec2 position = GetTransform().Position2D();
    Vec2 trail = m_lastPosition.value_or(position) - position;
    if (glm::length(trail) > kLongestTrail) trail = Vec2(0.0f);
    m_lastPosition = position;

    const float before = std::exchange(m_runTime, m_runTime + seconds);
    if (m_runTime <= 0.0f) return;
    int count = BurstCount(before, m_runTime);
    // With a duration of 1, a step of 0.1 from 0.95 ends at 1.05. Bursts from 0.95 on are already
    // counted; a loop goes back to 0.05 and adds those from 0 up to there. Without a loop, this
    // last step still emits.
    if (m_runTime >= duration) {
        m_isInRun = loop;
        m_runTime = duration > 0.0f ? Repeat(m_runTime, duration) : 0.0f;
        if (loop) count += BurstCount(0.0f, m_runTime);
    }
    // The clock has already moved on, so bursts that fall due while this is off are lost, and the
    // rates earn nothing.
    if (!emitting) return;

    // At 25 a second, a step of 0.1 earns 2.5: two are spawned and 0.5 stays, so the next step
    // gives three. What the cap turns away is not owed again.
    m_owed += rate * seconds + ratePerDistance * glm::length(trail);
    const int earned = FloorToInt(m_owed);
    m_owed -= static_cast<float>(earned);
    Spawn(count, Vec2(0.0f));
    Spawn(earned, trail);
}

int ParticleEmitter::BurstCount(float from, float to) const {
    int count = 0;
    for (const Burst& burst : bursts) {
        // Half open, so that a burst on the border between two steps counts once.
        if (burst.time >= from && burst.time < to) count += burst.count;
    }
    return count;
}

void ParticleEmitter::Spawn(int count, Vec2 trail) {
    count = std::min(count, maxParticles - ParticleCount());
    if (count <= 0) return;
    m_particles.reserve(maxParticles);
    // World particles take the emitter's placement once, at birth; local ones get the identity
    // here and the placement when drawn. The call is qualified because the override returns the
    // identity in world space.
    const Affine space = worldSpace ? Renderer::Placement() : Affine();
    for (int i = 0; i < count; ++i) {
        Particle& particle = m_particles.emplace_back(NewParticle(space));
        // Four particles start at 0, 1/4, 1/2 and 3/4 of the way back to the last place, so a fast
        // emitter leaves no clumps.
        if (worldSpace) particle.position += trail * (static_cast<float>(i) / count);
    }
}

Particle ParticleEmitter::NewParticle(const Affine& space) {
    const Vec2 heading = DirectionOf(direction + spread * Pick({-0.5f, 0.5f}));
    // Within the radius a particle starts on its own ray, so that a burst opens outwards.
    Vec2 offset = heading * radius * std::sqrt(m_random.Value());
    offset += box * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const float seconds = Pick(lifetime);
    return {.position = space.Point(offset),
            .velocity = space.Vector(heading * Pick(speed)),
            .rotation = Pick(rotation),
            .spin = Pick(spin),
            .size = Pick(size) * space.MaxScale(),
            .color = colors.empty() ? kWhite : colors[m_random.Range(0, static_cast<int>(colors.size()))],
            .lifetime = seconds,
            .remainingLifetime = seconds,
            .phase = Pick({0.0f, 2.0f * kPi}),
            .picture = m_random.Range(0, static_cast<int>(pictures.size()))};
}

void ParticleEmitter::NoticeTriggers() {
    const Affine toWorld = Placement();
    // By index and on a copy, as a listener may emit or clear.
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        const Vec2 point = toWorld.Point(m_particles[i].position);
        const bool isInside = std::ranges::any_of(triggers, [point](const Collider* trigger) {
            return trigger && trigger->IsRunning() && trigger->Contains(point);
        });
        // Only the change from outside to inside counts: passing from one trigger into an
        // overlapping one is silent, and leaving them all makes the particle ready again.
        if (std::exchange(m_particles[i].isInTrigger, isInside) || !isInside) continue;
        Particle particle = m_particles[i];
        onParticleEnter.Invoke(particle);
        if (i < m_particles.size()) m_particles[i] = particle;
    }
}

Affine ParticleEmitter::Placement() const {
    return worldSpace ? Affine() : Renderer::Placement();
}

Area ParticleEmitter::LocalBounds() const {
    const Vec2 origin = worldSpace ? GetTransform().Position2D() : Vec2(0.0f);
    if (m_particles.empty()) return {origin, origin};

    float growth = 0.0f;
    for (const Curve::Key& key : sizeOverLife.keys) growth = std::max(growth, key.value);
    Area area{m_particles.front().position, m_particles.front().position};
    for (const Particle& particle : m_particles)
        area.Include(Area::Around(particle.position, Vec2(2.0f * particle.size * growth)));
    return area;
}

void ParticleEmitter::Draw(DrawList& list) {
    const Affine toWorld = Placement();
    for (const Particle& particle : m_particles) {
        // The index was drawn at birth, and the list may have been shortened or emptied since.
        const Picture* picture = particle.picture < std::ssize(pictures) ? pictures[particle.picture].get() : nullptr;
        if (!picture) continue;
        // Runs from 0 at birth to 1 at death: with 1.5 of 2 seconds left it is 0.25.
        const float life = InverseLerp(particle.lifetime, 0.0f, particle.remainingLifetime);
        // Both axes are divided by the width, so the height follows the picture's shape: size 2
        // with a picture of 4 by 8 draws 2 by 4.
        Vec2 scale(particle.size * sizeOverLife.Evaluate(life) / picture->Size().x);
        // The cosine squeezes the height and takes it through negative values, which looks like
        // flipping over `tumble` times a second.
        if (tumble != 0.0f) scale.y *= std::cos(particle.phase + AgeOf(particle) * tumble * 2.0f * kPi);
        const float angle = faceVelocity ? AngleOf(particle.velocity) : particle.rotation;
        Color color = particle.color * colorOverLife.Evaluate(life) * GetColor();
        color.a *= alphaOverLife.Evaluate(life);
        list.DrawPicture(*picture, toWorld * Affine::Pose(particle.position, angle, scale), color);
    }
}

}  // namespace engine
