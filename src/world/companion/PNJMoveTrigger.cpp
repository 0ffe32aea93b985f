/*
 * Drives the companion's vehicle off the site and sees it off once it has left the screen or run
 * out of time. SetPNJ measures the padded bounds that the screen test needs. A truck part entering
 * the trigger, or a direct call, starts the drive through TriggerMove, and from then on each
 * physics step looks for the end. Nothing here clears isTriggered, so the drive starts once.
 */
#include "world/companion/PNJMoveTrigger.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "framework/functions/ScreenInfo.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/companion/GeneratePNJ.h"

using namespace engine;

ENGINE_TYPE(SL::PNJMoveTrigger);

namespace SL {
namespace {

const Vec3 kMargin{1.5f, 0.5f, 0.0f};
constexpr float kTimeLimit = 7.0f;
constexpr float kTimeLimitWithLoadBed = 5.0f;

}  // namespace

void PNJMoveTrigger::Describe(Schema<PNJMoveTrigger>& schema) {
    schema.Inherit<CompanionZone>()
        .Field("useTrigger", &PNJMoveTrigger::useTrigger)
        .Field("triggerSpeed", &PNJMoveTrigger::triggerSpeed)
        .Field("triggerDirection", &PNJMoveTrigger::triggerDirection)
        .Field("playSoundOnMovingCar", &PNJMoveTrigger::playSoundOnMovingCar)
        .Field("startMovingSoundDelay", &PNJMoveTrigger::startMovingSoundDelay)
        .Field("startMovingSound", &PNJMoveTrigger::startMovingSound)
        .Action("TriggerMove", &PNJMoveTrigger::TriggerMove);
}

// An assigned generator is kept. Otherwise the search starts at the parent, which also covers
// siblings, and it comes first so that the base class wakes with the result in place.
void PNJMoveTrigger::OnWake() {
    if (const Transform* site = GetTransform().Parent(); site && !generator) {
        generator = site->GetInChildren<GeneratePNJ>();
    }
    CompanionZone::OnWake();
}

void PNJMoveTrigger::SetPNJ() {
    CompanionZone::SetPNJ();
    if (!m_carPnj || !m_carPnj->bodyTransform) return;
    // Looked up only with a cache; otherwise the reference stays empty and HasTrailer() is false.
    if (generator->withCache) m_remorque = m_carPnj->GetTransform().Find("Remorque");
    // An active trailer with a collider gives the bounds; in other cases the body's renderer does.
    if (const auto* trailer = HasTrailer() ? m_remorque->Get<Collider>() : nullptr) {
        m_bounds = trailer->WorldBounds();
    } else if (const auto* body = m_carPnj->bodyTransform->Get<Renderer>()) {
        m_bounds = body->WorldBounds();
    }
    m_bounds = {m_bounds.min - kMargin, m_bounds.max + kMargin};
}

void PNJMoveTrigger::OnTriggerEnter(Collider& other) {
    if (m_carPnj && useTrigger && IsPartOfTruck(other)) TriggerMove();
}

void PNJMoveTrigger::TriggerMove() {
    if (!m_carPnj) return Log::Error("PNJ is not initialized when car entered the trigger, check why");
    // Several truck parts may enter, but only the first call passes. The flag is set before the
    // companion is looked up, so if there is none, the next physics step goes straight to SeeOff.
    if (std::exchange(isTriggered, true)) return;
    CloseBox();
    WheelJointCarMovement* companion = Companion();
    if (!companion) return;
    // Zero counts as rightwards: with a speed of 3, directions 0 and 1 give 3, and -1 gives -3.
    companion->SetAutomaticDrive(true, triggerDirection >= 0 ? triggerSpeed : -triggerSpeed);
    if (playSoundOnMovingCar) PlayFarewell(startMovingSound, startMovingSoundDelay);
}

void PNJMoveTrigger::OnPhysicsStep() {
    if (!isTriggered) return;
    const WheelJointCarMovement* companion = Companion();
    if (!companion) return SeeOff(0.0f);

    m_timerToDestroy += Time::Delta();
    const bool isLate = m_timerToDestroy > (generator->withCache ? kTimeLimitWithLoadBed : kTimeLimit);
    if (isLate || IsOutOfSight(HasTrailer() ? *m_remorque : companion->GetTransform())) SeeOff(0.0f);
}

bool PNJMoveTrigger::HasTrailer() const {
    return m_remorque && m_remorque->GetObject().IsActiveSelf();
}

bool PNJMoveTrigger::IsOutOfSight(const Transform& vehicle) const {
    return PW::Functions::ScreenInfo::OutsideScreenFromOneXSide(vehicle, m_bounds, triggerDirection >= 0);
}

}  // namespace SL
