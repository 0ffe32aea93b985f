/*
 * Turns a box on the road into a trigger that drives a borrowed companion and later gives it up.
 * On waking it asks its generator to report the arrival, and that report caches the vehicle. The
 * cache alone does not prove that the loan still holds, so Companion() asks the generator again at
 * each call. SeeOff ends the box for good.
 */
#include "world/companion/CompanionZone.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "framework/data/DataStonelay.h"
#include "sound/SoundManager.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/companion/GeneratePNJ.h"
#include "world/companion/PNJManagerStonelay.h"
#include "world/zones/GrumoTriggerBehaviour.h"

using namespace engine;

namespace SL {
namespace {

constexpr float kGoodbyeAfterJingle = 0.5f;

}  // namespace

bool IsPartOfTruck(const Collider& collider) {
    const WheelJointCarMovement* truck = Managers::DataStonelay::GetCar();
    return truck && collider.GetTransform().IsWithin(truck->GetTransform());
}

void CompanionZone::Describe(Schema<CompanionZone>& schema) {
    schema.Field("generator", &CompanionZone::generator).Field("triggersToKill", &CompanionZone::triggersToKill);
}

void CompanionZone::OnWake() {
    if (auto* box = Get<BoxCollider>()) box->SetTrigger(true);
    if (!generator) {
        Log::Error("PNJ Generator not assigned to follower script. Please, manually assign");
        return Destroy();
    }
    generator->AddOnGeneratedActionOrCallIfAlreadyGenerated({this, &CompanionZone::SetPNJ});
}

void CompanionZone::SetPNJ() {
    if (generator && generator->generatedPNJ) m_carPnj = generator->generatedPNJ->Get<WheelJointCarMovement>();
    if (!m_carPnj) Log::Error("Car PNJ could not be found, check why");
}

// The cached vehicle stays set after the loan ends, so the generator decides whether it may still
// be driven. HasLostCompanion relies on that difference.
WheelJointCarMovement* CompanionZone::Companion() const {
    return generator && generator->HasCompanion() ? m_carPnj.Get() : nullptr;
}

void CompanionZone::CloseBox() const {
    if (auto* box = Get<BoxCollider>()) box->SetEnabled(false);
}

// With a delay of 0 the jingle is due at once and the companion's goodbye 0.5 seconds later.
void CompanionZone::PlayFarewell(const std::string& jingle, float delay) {
    PW::SoundManager::PlaySoundWithDelay(jingle, delay);
    if (const PNJ_Stonelay* companion = PNJManagerStonelay::CurrentInfo()) {
        PW::SoundManager::PlaySoundWithDelay(companion->onFinishEventSound, delay + kGoodbyeAfterJingle);
    }
}

void CompanionZone::SeeOff(float parkingDelay) {
    for (GrumoTriggerBehaviour* zone : triggersToKill) {
        zone ? zone->EndManually() : Log::Warning("empty element in triggers to kill array");
    }
    // Null when another site has the companion, which must then not be parked from here.
    if (const WheelJointCarMovement* companion = Companion()) {
        // Parking acts on the manager's own reference, so a manager that holds no companion takes
        // this one over first.
        if (!PNJManagerStonelay::PNJExists()) PNJManagerStonelay::SetPNJCar(&companion->GetObject());
        parkingDelay > 0.0f ? PNJManagerStonelay::ParkAfter(parkingDelay) : PNJManagerStonelay::SetPNJCarActive(false);
    }
    SetEnabled(false);
    Destroy();
}

}  // namespace SL
