/*
 * Makes rain from a pool of drops built once in OnStart, so none is created or destroyed while it
 * rains. OnUpdate counts time while `animate` is set and has Emit launch the next drop in the
 * ring. An active drop moves itself, and once off the screen it hands itself back through
 * ResetDrop, which hides it until its turn comes again.
 */
#include "minigames/carwash/Rain.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/functions/ScreenInfo.h"

using namespace engine;
namespace ScreenInfo = PW::Functions::ScreenInfo;

ENGINE_TYPE(SL::SpawnedDrop);
ENGINE_TYPE(SL::RainMaker);

namespace SL {
namespace {

constexpr int kFramesPerScreenTest = 3;
constexpr float kSwellTime = 0.1f;

// An even height plus an even angle spreads the points evenly over the sphere. The root keeps the
// length at 1: z = 0.6 gives a circle of radius 0.8.
Vec3 RandomOnUnitSphere() {
    const float z = Random::Range(-1.0f, 1.0f);
    return WithZ(DirectionOf(Random::Range(0.0f, 360.0f)) * std::sqrt(1.0f - z * z), z);
}

}  // namespace

void SpawnedDrop::Describe(Schema<SpawnedDrop>& schema) {
    schema.Field("speed", &SpawnedDrop::speed).Field("gravityForce", &SpawnedDrop::gravityForce);
}

void SpawnedDrop::OnStart() {
    m_col = Get<Collider>();
    ScreenInfo::Calculate();
}

void SpawnedDrop::OnUpdate() {
    Transform& transform = GetTransform();
    m_time += Time::Delta();
    const Vec3 velocity = -transform.Up() * speed * Vec3(1.0f, m_time * gravityForce, 1.0f);
    transform.Translate(transform.TransformDirection(velocity * Time::Delta()));

    // The screen is tested on one update in three, so a drop may fall a little beyond the edge
    // before it goes back.
    m_tick = (m_tick + 1) % kFramesPerScreenTest;
    if (m_tick != 0 || !m_col || !rainMaker || ScreenInfo::IsInsideScreen(*m_col, false)) return;
    m_time = 0.0f;
    rainMaker->ResetDrop(*this);
}

void RainMaker::Describe(Schema<RainMaker>& schema) {
    schema.Field("rainTemplate", &RainMaker::rainTemplate)
        .Field("maxNumberOfDrops", &RainMaker::maxNumberOfDrops)
        .Field("timeToInstantiate", &RainMaker::timeToInstantiate)
        .Field("angle", &RainMaker::angle)
        .Field("randomPosForce", &RainMaker::randomPosForce)
        .Field("dropSpeed", &RainMaker::dropSpeed);
}

void RainMaker::OnStart() {
    animate = false;
    if (!rainTemplate) return Log::Error("{} has no drop to let fall", Name());

    Transform& rainParent = SceneObject::Create("RainParent").GetTransform();
    for (int i = 0; i < maxNumberOfDrops; ++i) {
        SpawnedDrop& drop = *Instantiate(rainTemplate, {.parent = &rainParent});
        drop.rainMaker = this;
        drop.index = i;
        rainDrops.emplace_back(&drop);
        DropTransforms.emplace_back(&drop.GetTransform());
        ResetDrop(drop);
    }
    ScreenInfo::Calculate();
}

void RainMaker::OnUpdate() {
    if (!animate || rainDrops.empty()) return;
    m_timer += Time::Delta();
    if (m_timer <= timeToInstantiate) return;
    // The surplus time is dropped, so a long frame is not followed by a burst. At the defaults,
    // 200 drops 0.2 seconds apart, a drop's turn comes again after 40 seconds or more.
    m_timer = 0.0f;
    Emit();
}

void RainMaker::Emit() {
    SpawnedDrop& drop = *rainDrops[m_currIndex];
    // The pool must not be empty here, or this would divide by zero; OnUpdate sees to that.
    m_currIndex = (m_currIndex + 1) % static_cast<int>(rainDrops.size());

    Transform& transform = drop.GetTransform();
    transform.SetPosition(GetTransform().Position() + RandomOnUnitSphere() * randomPosForce);
    // An angle of 30 gives a tilt between -15 and 15 degrees.
    transform.SetAngle(GetTransform().Angle() + Random::Range(-angle, angle) / 2.0f);
    Tweens::Scale(transform, rainTemplate->GetTransform().LocalScale(), kSwellTime).From(0.0f);
    drop.speed = dropSpeed;
    SetActive(&drop, true);
}

void RainMaker::ResetDrop(const SceneMember& drop) {
    SetActive(&drop, false);
    drop.GetTransform().SetPosition(GetTransform().Position());
}

}  // namespace SL
