/*
 * Breaks a rock in stages as a truck's tool strikes or grinds it. The contact callbacks filter the
 * tool and lead to IncrementeState, through Hit and Impact for blows or through Grind for lasting
 * contact. Between contacts OnUpdate follows the tool, which decides whether the next contact
 * counts as a blow and when the rock can be hit again. Past the last state m_endDisable locks the
 * rock, and the break runs through StartDestroy, FinalDestroy and DestroyParticles. A time limit
 * in OnUpdate completes the break if nothing else has.
 */
#include "world/sites/MultistateObject.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/data/DataStonelay.h"
#include "framework/tween/Tween.h"
#include "sound/SoundManager.h"
#include "truck/camera/FollowCameraSL.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/companion/PNJMoveTrigger.h"
#include "world/sites/CarEventTrigger.h"
#include "world/zones/GrumoTriggerBehaviour.h"

using namespace engine;

ENGINE_TYPE(SL::MultistateObject);

namespace SL {
namespace {

constexpr float kSetUpDelay = 0.27f;
constexpr float kSamplePeriod = 0.05f;
constexpr float kRearmDistance = 1.0f;
constexpr float kDrillStopDelay = 0.5f;
constexpr Vec2 kDrillChipOffset{1.0f, 0.0f};

// The shake at each blow.
constexpr float kSwellTime = 0.1f;
constexpr int kSwells = 2;
constexpr float kWobbleTime = 0.03f;
constexpr int kWobbles = 4;
constexpr float kFaintWobble = 2.0f;
constexpr float kFaintWobbleBoost = 3.0f;
constexpr float kTruckTremble = -3.0f;
constexpr float kTrembleRest = 0.3f;

// Breaking.
constexpr float kShrinkTime = 0.4f;
constexpr float kLastWobbleTime = 0.05f;
constexpr int kLastWobbles = 8;
// Seconds after the last state at which OnUpdate completes a break that neither the wobble's end
// nor a direct call has completed.
constexpr float kLongestBreak = 2.0f;
constexpr float kDebrisZ = -1.0f;
constexpr float kDebrisTime = 5.0f;

// Switches off the picture only. The object must live on, since spriteToAnimate may be the rock
// itself, which still has its delayed DestroyParticles to run.
void Hide(const SceneObject* object) {
    if (auto* renderer = object ? object->Get<Renderer>() : nullptr) renderer->SetEnabled(false);
}

}  // namespace

void MultistateObject::Describe(Schema<MultistateObject>& schema) {
    using Rock = MultistateObject;
    schema.Field("spriteToAnimate", &Rock::spriteToAnimate)
        .Field("backOfRock", &Rock::backOfRock)
        .Field("spritesArray", &Rock::spritesArray)
        .Field("currentState", &Rock::currentState)
        .Field("isChangingSprite", &Rock::isChangingSprite);
    schema.Field("breakingMask", &Rock::breakingMask)
        .Field("isIncrementingWithChrono", &Rock::isIncrementingWithChrono)
        .Field("chronoMax", &Rock::chronoMax)
        .Field("useVelocityToBreak", &Rock::useVelocityToBreak)
        .Field("minDistanceTravelledToBreak", &Rock::minDistanceTravelledToBreak)
        .Field("lastPositionsLength", &Rock::lastPositionsLength)
        .Field("useLocalDistanceToBreak", &Rock::useLocalDistanceToBreak)
        .Field("toolDistToBreak", &Rock::toolDistToBreak);
    schema.Field("shakeGrumoWhileTouchingRocks", &Rock::shakeGrumoWhileTouchingRocks)
        .Field("stopToolAnim", &Rock::stopToolAnim)
        .Field("shakeRockWhenItBreaks", &Rock::shakeRockWhenItBreaks)
        .Field("colShakeRandomRange", &Rock::colShakeRandomRange)
        .Field("shakeMultiplyValue", &Rock::shakeMultiplyValue)
        .Field("touchParticles", &Rock::touchParticles)
        .Field("onImpactSounds", &Rock::onImpactSounds)
        .Field("volume", &Rock::volume);
    schema.Field("isEvent", &Rock::isEvent)
        .Field("destroyEventObject", &Rock::destroyEventObject)
        .Field("animateDestroy", &Rock::animateDestroy)
        .Field("shakeRockWhenItExplodes", &Rock::shakeRockWhenItExplodes)
        .Field("destroyShakeRandomRange", &Rock::destroyShakeRandomRange)
        .Field("explodeScaleFactor", &Rock::explodeScaleFactor)
        .Field("destroyParticles", &Rock::destroyParticles)
        .Field("destroyParticlesPosition", &Rock::destroyParticlesPosition)
        .Field("onFinalExplosionSounds", &Rock::onFinalExplosionSounds)
        .Field("triggerToKill", &Rock::triggerToKill)
        .Field("triggerToKill2", &Rock::triggerToKill2)
        .Field("triggerPNJMovementOnEnded", &Rock::triggerPNJMovementOnEnded)
        .Field("triggerAnalyticsLogObject", &Rock::triggerAnalyticsLogObject)
        .Field("objectName", &Rock::objectName);
    schema.Action("IncrementeState", &Rock::IncrementeState).Action("StopShaking", &Rock::StopShaking);
}

void MultistateObject::OnStart() {
    if (!spriteToAnimate) spriteToAnimate = &GetObject();
    m_spriteRend = spriteToAnimate->Get<SpriteRenderer>();
    // The pose at rest has to be read before any tween runs, because Shake, Wobble and
    // StartDestroy all measure from it.
    m_startScale = spriteToAnimate->GetTransform().LocalScale();
    m_startAngle = spriteToAnimate->GetTransform().LocalAngle();
    m_trigEvent = GetInParents<CarEventTrigger>();
    // A negative length would turn into a huge unsigned size. With a length of zero no samples are
    // stored and the measured speed stays 0.
    m_lastPositions.resize(std::max(lastPositionsLength, 0));
    m_chronoCurrent = chronoMax;
    m_toolDist = toolDistToBreak + 0.1f;  // So that the first contact counts.
    ShowState();
    Start(SetUpCR());
}

Routine MultistateObject::SetUpCR() {
    co_await Seconds(kSetUpDelay);
    // The camera may get its truck later than the rock starts. If a contact comes first, Hit binds
    // the truck itself.
    co_await Until([] { return FollowCameraSL::OnMainCamera() && FollowCameraSL::OnMainCamera()->carScript; });
    BindTruck(FollowCameraSL::OnMainCamera()->carScript);
    m_init = true;
}

void MultistateObject::BindTruck(WheelJointCarMovement* truck) {
    m_carScript = truck;
    m_breakingTool = truck ? truck->toolTransform : nullptr;
    if (m_breakingTool) m_lastImpactPos = m_breakingTool->Position2D();
}

void MultistateObject::OnUpdate() {
    if (m_destroying) {
        // m_timer counts the break here and the gap between samples in TrackTool. IncrementeState
        // zeroes it when the first use takes over from the second.
        m_timer += Time::Delta();
        if (m_timer <= kLongestBreak) return;
        if (CarEventTrigger* site = SiteToFinish()) site->ToolInitiateStop();
        FinalDestroy();
    } else if (m_init && !m_endDisable) {
        if (m_trigEvent && m_toolDist > toolDistToBreak) m_trigEvent->rockTouched = false;
        // For a rock without a site both sides are empty while the truck has no event, so the tool
        // can rearm on the open road too.
        if (m_carScript && m_breakingTool && m_carScript->currentEvent == m_trigEvent) TrackTool();
    }
}

void MultistateObject::TrackTool() {
    const Vec2 tool = m_breakingTool->Position2D();
    // Once set, this stays set until Impact clears it: one frame with the tool more than a unit
    // away is enough to rearm.
    m_autorizeImpact |= glm::distance(tool, m_lastImpactPos) > kRearmDistance;
    m_timer += Time::Delta();
    // Rearming above works without a site; the samples below need one whose event is enabled.
    if (!m_trigEvent || !m_trigEvent->eventEnabled || m_timer <= kSamplePeriod) return;
    m_timer = 0.0f;

    const Vec2 middle = m_spriteRend ? m_spriteRend->WorldBounds().Center() : GetTransform().Position();
    // The greatest distance is kept, not the latest, so a tool that drew back and has come close
    // again still qualifies.
    m_toolDist = std::max(m_toolDist, glm::distance(tool, middle));
    if (m_lastPositions.empty()) return;
    m_lastPositions[m_currIndex] = tool.x;
    m_currIndex = (m_currIndex + 1) % m_lastPositions.size();
}

// With five samples 0, 1.6, 3.4, 5 and 6.4 the steps round to 2, 2, 2 and 1, which makes 7 * 100 /
// 5 = 140 and passes the default threshold of 100. The divisor is the number of samples, not of
// steps. Steps well under half a unit round to 0, so a slow tool measures nothing.
float MultistateObject::GetToolDistanceFromLastFrames() const {
    if (m_lastPositions.empty()) return 0.0f;
    int steps = 0;
    for (std::size_t i = 1; i < m_lastPositions.size(); ++i) {
        steps += RoundToInt(std::abs(m_lastPositions[i] - m_lastPositions[i - 1]));
    }
    // Hundredths of a unit for each sample, rounded down.
    const auto hundredths = steps * 100 / std::ssize(m_lastPositions);
    return static_cast<float>(hundredths);
}

// Speed takes precedence if both modes are on. With neither on the answer is always true, which
// matters to OnCollisionExit, since Hit returns before it asks.
bool MultistateObject::Touched() const {
    if (useVelocityToBreak) return m_toolDistMoyenne > minDistanceTravelledToBreak;
    return !useLocalDistanceToBreak || m_toolDist > toolDistToBreak;
}

// After a blow this refuses every collider until TrackTool rearms the rock, and after the break
// for good. The stay and exit callbacks ask it too, so they are silent in the meantime.
bool MultistateObject::IsAuthorisedTool(const Collider& collider) const {
    return breakingMask.Contains(collider.Layer()) && !m_endDisable && m_autorizeImpact;
}

bool MultistateObject::IsDrill() const {
    return m_carScript && m_breakingTool && m_breakingTool->Name().find("pin") != std::string::npos;
}

void MultistateObject::OnCollisionEnter(const Collision& collision) {
    if (!IsAuthorisedTool(collision.other)) return;
    Hit(collision.other, collision.point);
    if (m_trigEvent) m_trigEvent->rockTouched = true;
}

void MultistateObject::OnTriggerEnter(Collider& other) {
    if (IsAuthorisedTool(other)) Hit(other, other.GetTransform().Position2D());
}

// Stores the contact point before anything else can use it, because IncrementeState spawns its
// particles there. In the two blow modes it then measures the move and calls Impact if the move
// was strong enough.
void MultistateObject::Hit(const Collider& tool, Vec2 point) {
    if (!m_carScript) BindTruck(Managers::DataStonelay::GetCar());
    if (!m_carScript) return Log::Error("car not found");
    if (m_carScript->isPlayer && IsDrill()) {
        // A stop may still be pending from OnTriggerExit. Without this, a drill that comes back
        // within the half second would be halted during its new contact.
        CancelCalls(&MultistateObject::StopToolAnim);
        m_carScript->SetForeuseToolAnimation(true);
    }
    if (shakeGrumoWhileTouchingRocks && tool.GetTransform().IsWithin(m_carScript->GetTransform())) ShakeTruck();
    m_colPosition = point;

    // Contact alone does no damage in the remaining modes; there Grind or an outside call advances
    // the state.
    if (!useVelocityToBreak && !useLocalDistanceToBreak) return;
    m_toolDistMoyenne = GetToolDistanceFromLastFrames();
    if (Touched()) Impact();
    // Each contact uses up the distance, even one that did not count. With the default of 8.7 the
    // rock starts at 8.8, so the first contact counts; after that the tool must be seen beyond 8.7
    // again.
    m_toolDist = 0.0f;
}

void MultistateObject::Impact() {
    IncrementeState();
    // This is the rock's own position, not the tool's, so rearming means that the tool gets more
    // than a unit away from the rock's origin.
    m_lastImpactPos = GetTransform().Position2D();
    m_autorizeImpact = false;
    hasBeenTouched = true;
}

void MultistateObject::OnCollisionStay(const Collision& collision) {
    if (IsAuthorisedTool(collision.other)) Grind();
}

void MultistateObject::OnTriggerStay(Collider& other) {
    if (!IsAuthorisedTool(other)) return;
    m_colPosition =
        m_breakingTool ? m_breakingTool->Position2D() + kDrillChipOffset : other.GetTransform().Position2D();
    Grind();
}

// The remaining time survives a break in contact, so short touches add up. At 0.1 s a call and a
// chronoMax of 0.35, the fourth call reaches -0.05 and advances the state; the excess is dropped.
void MultistateObject::Grind() {
    if (!isIncrementingWithChrono) return;
    m_chronoCurrent -= Time::Delta();
    if (m_chronoCurrent >= 0.0f) return;
    m_chronoCurrent = chronoMax;
    IncrementeState();
}

void MultistateObject::OnCollisionExit(const Collision& collision) {
    if (!IsAuthorisedTool(collision.other)) return;
    if (IsDrill()) m_carScript->SetForeuseToolAnimation(true);
    // Impact raises the flag; here it drops only if the last measured move still counts as a blow.
    if (Touched()) hasBeenTouched = false;
}

void MultistateObject::OnTriggerExit(Collider& other) {
    if (IsAuthorisedTool(other) && stopToolAnim && IsDrill()) After(kDrillStopDelay, &MultistateObject::StopToolAnim);
}

void MultistateObject::StopToolAnim() {
    if (IsDrill()) m_carScript->SetForeuseToolAnimation(false);
}

void MultistateObject::IncrementeState() {
    PlayOneOf(onImpactSounds);
    Spawn(touchParticles, WithZ(m_colPosition, 0.0f));
    // With three pictures the states are 0, 1 and 2: the third blow from state 0 makes 3 and
    // breaks the rock. With no pictures the first blow does.
    if (++currentState < std::ssize(spritesArray)) {
        ShowState();
        if (shakeRockWhenItBreaks) Shake();
        return;
    }
    // m_endDisable stays set and stops further damage from contacts, while m_destroying lasts only
    // until FinalDestroy has run.
    m_endDisable = m_destroying = true;
    m_timer = 0.0f;
    if (CarEventTrigger* site = SiteToFinish()) site->FinishTask();
    // Without the animation nothing is launched here: the break waits for an outside call to
    // StartDestroy or for the time limit.
    if (animateDestroy) StartDestroy();
}

void MultistateObject::ShowState() {
    const bool hasPicture = currentState >= 0 && currentState < std::ssize(spritesArray);
    if (isChangingSprite && m_spriteRend && hasPicture) m_spriteRend->SetSprite(spritesArray[currentState]);
}

// Each shake starts from the pose at rest, so that blows in quick succession don't add up.
void MultistateObject::Shake() {
    PW::Tween::LaunchScale(spriteToAnimate, m_startScale * shakeMultiplyValue, kSwellTime)
        .From(m_startScale)
        .SetEase(Ease::InOutCirc)
        .SetPingPong(kSwells);
    const float degrees = Random::Range(colShakeRandomRange);
    // Small angles are tripled so that they can be seen: 1.5 degrees becomes 4.5, while 3 stays 3.
    Wobble(std::abs(degrees) < kFaintWobble ? degrees * kFaintWobbleBoost : degrees, kWobbleTime, kWobbles);
}

void MultistateObject::Wobble(float degrees, float seconds, int trips, Callback<> onComplete) {
    // Without a picture onComplete is not called, so a final break then ends by the time limit.
    if (!spriteToAnimate) return;
    // The earlier wobble goes first, or two tweens would turn the same picture.
    PW::Tween::CancelTween(spriteToAnimate, m_wobble.Serial());
    spriteToAnimate->GetTransform().SetLocalAngle(m_startAngle);
    m_wobble = PW::Tween::Launch(Tweens::LocalRotateZ(spriteToAnimate, m_startAngle + degrees, seconds), onComplete)
                   .SetEase(Ease::InOutCirc)
                   .SetPingPong(trips);
}

void MultistateObject::ShakeTruck() {
    // One tremble at a time: the flag stays up until ResetFirstCollision lowers it.
    if (std::exchange(m_firstCollisionDone, true)) return;
    m_grumoTween = PW::Tween::Launch(Tweens::LocalRotateZ(m_carScript->bodyTransform, kTruckTremble, kWobbleTime))
                       .SetEase(Ease::InOutCirc)
                       .SetPingPong();
}

void MultistateObject::StopShaking() {
    if (!m_carScript || !m_carScript->bodyTransform) return;
    PW::Tween::RemoveFromList(m_carScript->bodyTransform, m_grumoTween);
    m_grumoTween.Kill();
    m_carScript->bodyTransform->SetLocalAngle(0.0f);
    After(kTrembleRest, &MultistateObject::ResetFirstCollision);
}

void MultistateObject::ResetFirstCollision() {
    // If StopShaking was called while nothing shook, a new tremble may have begun during the
    // delay. The flag then stays up, so a second one cannot start on top of it.
    m_firstCollisionDone = m_grumoTween.IsAlive();
}

// Gives the event that the truck is in now, which need not be the m_trigEvent found among the
// parents. It is asked anew at each step, as the truck may have left the event in between.
CarEventTrigger* MultistateObject::SiteToFinish() const {
    return isEvent && m_carScript ? m_carScript->currentEvent.Get() : nullptr;
}

void MultistateObject::StartDestroy() {
    if (shakeGrumoWhileTouchingRocks) StopShaking();
    if (auto* skeleton = GetInChildren<SkeletonAnimation>()) skeleton->SetEnabled(false);
    if (CarEventTrigger* site = SiteToFinish()) site->ToolInitiateStop();
    if (!animateDestroy) return FinalDestroy();

    if (auto* outline = Get<Collider>()) outline->Destroy();
    // No tween runs in this case, so FinalDestroy comes from the time limit.
    if (!shakeRockWhenItExplodes) return;
    PW::Tween::LaunchScale(spriteToAnimate, m_startScale * explodeScaleFactor, kShrinkTime).SetEase(Ease::InOutCirc);
    const float degrees = Random::Range(destroyShakeRandomRange);
    Wobble(degrees, kLastWobbleTime, kLastWobbles, {this, &MultistateObject::FinalDestroy});
}

void MultistateObject::FinalDestroy() {
    // The wobble's end, the time limit and outside calls can all arrive here. Only the first one
    // after the break gets through, so sounds, debris and zone endings happen once.
    if (!std::exchange(m_destroying, false)) return;
    if (triggerAnalyticsLogObject) Managers::GaManagerStonelay::LogSelectedObject("road", objectName);
    if (m_grumoTween) StopShaking();
    if (m_carScript && !m_carScript->isDigging) StopToolAnim();
    EndZones();
    PlayOneOf(onFinalExplosionSounds);

    const Transform& origin = destroyParticlesPosition ? *destroyParticlesPosition : GetTransform();
    Spawn(destroyParticles, WithZ(origin.Position2D(), kDebrisZ));
    // With no debris to wait for, the rock goes at once; otherwise it stays hidden and without
    // contacts until the debris has had its time.
    if (!destroyParticles) return DestroyParticles();
    Hide(spriteToAnimate);
    Hide(backOfRock);
    if (auto* outline = Get<Collider>()) outline->SetEnabled(false);
    After(kDebrisTime, &MultistateObject::DestroyParticles);
}

void MultistateObject::EndZones() {
    if (auto* zone = triggerToKill ? triggerToKill->Get<GrumoTriggerBehaviour>() : nullptr) zone->EndManually();
    if (triggerToKill2) triggerToKill2->EndManually();
    if (triggerPNJMovementOnEnded) triggerPNJMovementOnEnded->TriggerMove();
}

void MultistateObject::DestroyParticles() {
    // The list also holds the chips of all earlier blows, which are kept until now. It is emptied
    // before its objects are destroyed.
    for (const Ref<SceneObject>& particles : std::exchange(m_particles, {})) DestroyObject(particles);
    if (!destroyEventObject || !m_trigEvent) return GetObject().Destroy();
    // The site has to complete its stop while it still exists.
    m_trigEvent->CompleteStop();
    DestroyObject(m_trigEvent);
}

void MultistateObject::Spawn(const SceneObject* particles, Vec3 position) {
    if (particles) m_particles.emplace_back(Instantiate(particles, {.position = position}));
}

void MultistateObject::PlayOneOf(const SoundNames& sounds) const {
    if (!sounds.empty()) PW::SoundManager::PlayRandomSound(sounds)->SetVolume(volume);
}

}  // namespace SL
