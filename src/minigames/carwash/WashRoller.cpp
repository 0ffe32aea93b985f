/*
 * Keeps the pool of bubbles, the dirt, the spin and the loop sounds of a roller. Bubbles enter the
 * pool through SpawnBubble as invisible, move to the visible list when RevealBubbles finds the
 * brush to their left, and move back through RemoveVisibleBubble. A third list, m_shrinking,
 * overlaps these two: bubbles enter and leave it by themselves, and the update shrinks what it
 * holds. MeasureWashArea has to run before ScatterOver and IsOverVehicle, which both read
 * m_washArea.
 */
#include "minigames/carwash/WashRoller.h"

#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "framework/functions/ComponentUtility.h"
#include "minigames/carwash/SoapBubble.h"
#include "sound/SoundManager.h"

using namespace engine;
using PW::SoundManager;
using PW::Functions::ComponentUtility::GetComponentInAll;

namespace SL {
namespace {

constexpr char kSpinAnimation[] = "roller_spin";
constexpr float kIdlePitch = 0.9f;
constexpr float kSoundSmoothing = 0.5f;
constexpr int kQuietFoam = 10;  ///< Particles.
constexpr float kScatterJitter = 0.5f;

/// Never so short that a sweep would not end.
float DrawStep(Vec2 range) {
    constexpr float kShortest = 0.05f;
    return std::max(Random::Range(range), kShortest);
}

}  // namespace

void WashRoller::Describe(Schema<WashRoller>& schema) {
    schema.Field("rollerAnimation", &WashRoller::rollerAnimation)
        .Field("rollCollider", &WashRoller::rollCollider)
        .Field("particles", &WashRoller::particles)
        .Field("bubblesPooler", &WashRoller::bubblesPooler)
        .Field("bubbleSpawnTemplate", &WashRoller::bubbleSpawnTemplate)
        .Field("stepXToSpawnBubblesRange", &WashRoller::stepXToSpawnBubblesRange)
        .Field("stepYToSpawnBubblesRange", &WashRoller::stepYToSpawnBubblesRange)
        .Field("distanceToEraseDirt", &WashRoller::distanceToEraseDirt);
}

void WashRoller::OnWake() {
    if (!rollerAnimation) rollerAnimation = GetInChildren<SkeletonAnimation>();
    if (!rollCollider) rollCollider = GetComponentInAll<BoxCollider>(*this);
    if (!particles) particles = GetComponentInAll<ParticleEmitter>(*this);
}

void WashRoller::OnUpdate() {
    // Shrink touches nothing but the bubble's transform, so the list doesn't change under this
    // loop. Keep it so: adding or removing entries from within would invalidate the iteration.
    for (SoapBubble* bubble : m_shrinking) {
        if (bubble) bubble->Shrink(Time::Delta());
    }
}

void WashRoller::OnDestroy() {
    SoundManager::StopLoopSound(m_brushLoop);
}

float WashRoller::X() const {
    return GetTransform().Position().x;
}

Transform& WashRoller::Brush() const {
    return rollCollider->GetTransform();
}

void WashRoller::DisplayDirt(bool display) {
    for (const SpriteRenderer* dirt : dirtChildrenSprites) {
        // Bringing dirt back ignores the position. Wiping takes whatever lies right of a line just
        // left of the roller: with the roller at x 5 and a distance of 0.4, dirt at 4.7 goes and
        // dirt at 4.5 stays.
        if (dirt && (display || dirt->GetTransform().Position().x > X() - distanceToEraseDirt))
            SetActive(dirt, display);
    }
}

bool WashRoller::IsStillDirtPresent() const {
    // Reads the active flags that DisplayDirt sets, so there is no separate count to keep in step.
    // Null entries count as wiped.
    return std::ranges::any_of(dirtChildrenSprites,
                               [](const SpriteRenderer* dirt) { return dirt && dirt->GetObject().IsActive(); });
}

SoapBubble* WashRoller::SpawnBubble(Vec3 position) {
    SoapBubble* bubble = Instantiate(bubbleSpawnTemplate, {.parent = bubblesPooler, .position = position});
    if (!bubble) return nullptr;
    // The owner is set at once, because a bubble without one never finishes dissolving.
    bubble->SetRollCleaner(*this);
    invisibleBubbles.emplace_back(bubble);
    return bubble;
}

void WashRoller::MeasureWashArea(const Collider& vehicle) {
    const Bounds bounds = vehicle.WorldBounds();
    m_washArea = Area::Around(bounds.Center(), bounds.Size() * vehicle.GetTransform().LocalScale());
}

std::vector<Vec3> WashRoller::ScatterOver(const Collider& vehicle, std::span<const LayerMask> masks) const {
    std::vector<Vec3> points;
    // The step is drawn anew after each column, and below after each point, which makes the grid
    // uneven. An area of no width or height gives no points.
    for (float x = m_washArea.min.x; x < m_washArea.max.x; x += DrawStep(stepXToSpawnBubblesRange)) {
        for (float y = m_washArea.min.y; y < m_washArea.max.y; y += DrawStep(stepYToSpawnBubblesRange)) {
            // One matching mask is enough, but the collider found must be this very vehicle;
            // another one on the same layer doesn't count.
            const auto findsVehicle = [&](LayerMask mask) { return Physics::OverlapPoint({x, y}, mask) == &vehicle; };
            if (std::ranges::none_of(masks, findsVehicle)) continue;
            // The sideways shift comes after the test, so a point may lie up to 0.5 away from the
            // spot that was tested.
            points.emplace_back(x + Random::Range(-kScatterJitter, kScatterJitter), y, 0.0f);
        }
    }
    return points;
}

void WashRoller::RevealBubbles() {
    const float brushX = Brush().Position().x;
    // Moves each bubble right of the brush from one list to the other in a single pass. The bubble
    // is pushed to the visible list before its old entry is erased, and those left behind keep
    // their order.
    std::erase_if(invisibleBubbles, [&](const Ref<SoapBubble>& bubble) {
        if (bubble->GetTransform().Position().x <= brushX) return false;
        bubble->Show(true);
        visibleBubbles.push_back(bubble);
        return true;
    });
}

void WashRoller::AddBubbleToAnimate(SoapBubble& bubble) {
    // Doesn't look for duplicates; the bubble's own flag keeps it from being entered twice.
    m_shrinking.emplace_back(&bubble);
}

void WashRoller::RemoveAnimatedBubble(SoapBubble& bubble) {
    std::erase(m_shrinking, &bubble);
}

void WashRoller::RemoveVisibleBubble(SoapBubble& bubble) {
    // A bubble that isn't visible is left alone. Without this return it could get a second entry
    // in the invisible list.
    if (std::erase(visibleBubbles, &bubble) == 0) return;
    bubble.Show(false);
    invisibleBubbles.emplace_back(&bubble);
}

void WashRoller::PlaySpinAnimation() {
    // Asking for the loop again while it plays would start it over, so this may be called
    // repeatedly.
    if (rollerAnimation->CurrentAnimation() != kSpinAnimation) rollerAnimation->PlayLoop(kSpinAnimation);
}

void WashRoller::SetSpin(float timeScale) {
    // A tween still running would go on writing timeScale and undo the value set here.
    m_spinTween.Kill();
    rollerAnimation->timeScale = timeScale;
}

void WashRoller::EaseSpinTo(float timeScale, float seconds) {
    m_spinTween.Kill();
    // Starts from the present speed, so reversing a half-finished spin-up doesn't jump.
    m_spinTween =
        Tweens::Field(rollerAnimation, rollerAnimation->timeScale, timeScale, seconds).SetEase(Ease::InOutSine);
}

void WashRoller::StartLoops(const std::string& brushSound, const std::string& scrubSound,
                            const std::string& foamSound) {
    const auto start = [](const std::string& name, float pitch) {
        // The loops run from the start and are only turned up and down later, so a sound can come
        // in without being started again.
        SMLoopSoundPtr loop = SoundManager::PlayLoopSound(name, 0.0f, pitch, kSoundSmoothing);
        loop->SetTargetVolume(0.0f);
        return loop;
    };
    m_brushLoop = start(brushSound, kIdlePitch);
    m_scrubLoop = start(scrubSound, kIdlePitch);
    m_foamLoop = start(foamSound, 1.0f);
}

void WashRoller::SetBrushVolume(float volume) {
    if (m_brushLoop) m_brushLoop->SetTargetVolume(volume);
}

void WashRoller::SetScrubbing(bool isScrubbing, float volume) {
    // Acts only when the state changes, so it can be called every frame; a new volume given while
    // already scrubbing is not taken up. The exchange comes first, so the state is kept even
    // without a loop.
    if (std::exchange(m_isScrubbing, isScrubbing) == isScrubbing || !m_scrubLoop) return;
    // On the vehicle the pitch rises from 0.9 to 1; off it, pitch and volume fall back together.
    m_scrubLoop->SetTargetValues(isScrubbing ? volume : 0.0f, isScrubbing ? 1.0f : kIdlePitch, kSoundSmoothing);
}

bool WashRoller::IsFoaming() const {
    // Ten particles still count as quiet, eleven as foam.
    return particles && particles->ParticleCount() > kQuietFoam;
}

}  // namespace SL
