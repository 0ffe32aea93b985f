/*
 * Borrows the companion for a site the first time the truck touches the collider. The request goes
 * to PNJManagerStonelay, which calls back once the companion stands here, either at once or after
 * loading. The companion is then fitted out for the site, and the waiting callbacks run after a
 * short pause. Once pnjGenerated is set, later subscribers are called immediately.
 */
#include "world/companion/GeneratePNJ.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "framework/data/DataStonelay.h"
#include "truck/vehicle/DigginWheel.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/companion/CompanionZone.h"
#include "world/companion/PNJManagerStonelay.h"
#include "world/dirt/DynamicGroundMesh.h"

using namespace engine;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::GeneratePNJ);

namespace SL {
namespace {

constexpr float kZ = -0.17f;
constexpr float kWaitForChoice = 0.3f;
constexpr float kNoticeDelay = 0.05f;

}  // namespace

void GeneratePNJ::Describe(Schema<GeneratePNJ>& schema) {
    schema.Field("scaleMultiplier", &GeneratePNJ::scaleMultiplier)
        .Field("PNJWithRemorqueTransform", &GeneratePNJ::PNJWithRemorqueTransform)
        .Field("withCache", &GeneratePNJ::withCache)
        .Field("diggingCar", &GeneratePNJ::diggingCar)
        .Field("setDynamicMeshSounds", &GeneratePNJ::setDynamicMeshSounds)
        .Field("eatGroundSounds", &GeneratePNJ::eatGroundSounds);
}

void GeneratePNJ::OnWake() {
    if (auto* zone = Get<Collider>()) zone->SetTrigger(true);
    GetTransform().SetPosition(WithZ(GetTransform().Position2D(), kZ));
}

void GeneratePNJ::AddOnGeneratedActionOrCallIfAlreadyGenerated(Callback<> onPNJGenerated) {
    pnjGenerated ? onPNJGenerated() : m_onPNJGenerated.Add(onPNJGenerated);
}

// A loan makes the companion a child of this transform, and parking or another loan moves it
// elsewhere. The parent therefore tells who has it, with no flag to reset.
bool GeneratePNJ::HasCompanion() const {
    return generatedPNJ && generatedPNJ->GetTransform().Parent() == &GetTransform();
}

void GeneratePNJ::OnTriggerEnter(Collider& other) {
    if (m_hasAsked || !IsPartOfTruck(other) || !PNJManagerStonelay::Instance()) return;
    // Set before the routine starts, so the truck's other colliders cannot ask again. An entry
    // without a manager does not use up the one request.
    m_hasAsked = true;
    Start(BorrowCR());
}

Routine GeneratePNJ::BorrowCR() {
    // A reference, so the choice read from DataStonelay on the next line is stored in the manager
    // as well.
    int& index = PNJManagerStonelay::Instance()->pnjIndex;
    if (index < 0) index = DataStonelay::Instance()->pnjIndex;
    // Gives the manager time to choose. If there is still no choice, its loading falls back to the
    // first entry.
    if (index < 0) co_await Seconds(kWaitForChoice);
    PNJManagerStonelay::AssignPNJ(&GetTransform(), withCache, scaleMultiplier, PNJWithRemorqueTransform,
                                  {this, &GeneratePNJ::OnPNJRecuperated});
}

void GeneratePNJ::OnPNJRecuperated(SceneObject& pnj) {
    generatedPNJ = &pnj;
    if (diggingCar) EquipForDigging();
    if (withCache && setDynamicMeshSounds) HandOverSounds();
    Start(NotifyCR());
    if (auto* zone = Get<Collider>()) zone->SetEnabled(false);
}

void GeneratePNJ::EquipForDigging() const {
    if (const auto* car = generatedPNJ->Get<WheelJointCarMovement>()) {
        // The same companion may come back on a later loan, and GetOrAdd keeps a wheel from
        // getting a second DigginWheel.
        for (const WheelRig& wheel : car->wheelRigs) wheel.body->GetObject().GetOrAdd<DigginWheel>();
    }
    for (const char* name : {"Pince", "Rope", "Poulie"}) {
        const Transform* tackle = generatedPNJ->GetTransform().Find(name);
        // The first missing piece ends the search.
        if (!tackle) break;
        SetActive(tackle, false);
    }
}

void GeneratePNJ::HandOverSounds() const {
    auto* bed = generatedPNJ->GetInChildren<DynamicGroundMesh>();
    if (!bed) return Log::Warning("No Dynamic Mesh found in car object");
    bed->eatGroundSounds = eatGroundSounds;
}

Routine GeneratePNJ::NotifyCR() {
    // Callbacks that are already waiting run after 0.05 seconds and the flag follows at 0.1. One
    // added in between is queued, and the last call below picks it up.
    if (!m_onPNJGenerated.IsEmpty()) {
        co_await Seconds(kNoticeDelay);
        m_onPNJGenerated.InvokeAndClear();
        co_await Seconds(kNoticeDelay);
    }
    pnjGenerated = true;
    m_onPNJGenerated.InvokeAndClear();  // Those that came meanwhile.
}

}  // namespace SL
