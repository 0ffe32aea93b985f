/*
 * Keeps one companion for the level and passes it between sites. At start a routine settles which
 * one to use and loads it ahead of need, by way of a loan to the manager itself. Requests that
 * come before the template has loaded wait in m_waitingLoans, and later ones are served at once.
 * Each loan makes the companion a child of the site's transform, and parking brings it back under
 * the manager. The chosen index is also written to DataStonelay, where the sites look it up.
 */
#include "world/companion/PNJManagerStonelay.h"

#include "assets/AssetAddressManager.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataStonelay.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/dirt/DynamicGroundMesh.h"
#include "world/level/MapGenerator2.h"

using namespace engine;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::PNJManagerStonelay);

namespace SL {
namespace {

const Vec3 kGaragePosition{-18000.0f, 18000.0f, 0.0f};
constexpr float kCompanionZ = -0.5f;
constexpr float kChoiceDelay = 0.05f;

bool LevelNeedsLoadBed() {
    const auto* level = FindFirst<MapGenerator2>();
    // With no level or no selected map, a load bed is assumed to be needed.
    return !level || !level->SelectedMap() || level->SelectedMap()->needsPNJWithCache;
}

void Halt(SceneObject& companion) {
    auto* car = companion.Get<WheelJointCarMovement>();
    if (!car || !car->carRigidbody2D) return;
    car->SetAutomaticDrive(false, 0.0f);
    car->StopDead();
}

}  // namespace

void PNJ_Stonelay::Describe(Schema<PNJ_Stonelay>& schema) {
    schema.Field("carName", &PNJ_Stonelay::carName)
        .Field("carSize", &PNJ_Stonelay::carSize)
        .Field("hasCache", &PNJ_Stonelay::hasCache)
        .Field("carWithRemorque", &PNJ_Stonelay::carWithRemorque)
        .Field("onEnterScreenSound", &PNJ_Stonelay::onEnterScreenSound)
        .Field("onEventActionSound", &PNJ_Stonelay::onEventActionSound)
        .Field("onFinishEventSound", &PNJ_Stonelay::onFinishEventSound)
        .Field("onEndingEnterSound", &PNJ_Stonelay::onEndingEnterSound)
        .Field("onEndingFinishSound", &PNJ_Stonelay::onEndingFinishSound);
}

void PNJManagerStonelay::Describe(Schema<PNJManagerStonelay>& schema) {
    schema.Field("pnjs", &PNJManagerStonelay::pnjs)
        .Field("onEndingJumpSound", &PNJManagerStonelay::onEndingJumpSound)
        .Field("onEndingTouchGroundSound", &PNJManagerStonelay::onEndingTouchGroundSound);
}

const PNJ_Stonelay* PNJManagerStonelay::CurrentInfo() {
    const PNJManagerStonelay* manager = Instance();
    return manager && manager->pnjInfo ? &*manager->pnjInfo : nullptr;
}

void PNJManagerStonelay::OnVerify() const {
    for (const PNJ_Stonelay& companion : pnjs) {
        if (!Assets::Exists(kCompanionFolder + companion.carName)) Log::Error("No companion {}", companion.carName);
    }
}

bool PNJManagerStonelay::PlayingOnEventClip() {
    return Instance() && Instance()->onEventClip && Instance()->onEventClip->Source();
}

void PNJManagerStonelay::OnStart() {
    GetTransform().SetPosition(kGaragePosition);
    Start(SetPNJ());
}

Routine PNJManagerStonelay::SetPNJ() {
    if (!Instance()) {
        Log::Error("No PNJ Manager Instance in game");
        co_return;
    }
    co_await Until([] { return DataStonelay::Instance() != nullptr; });
    // Lifts lower values to kNone, so one comparison tells whether a choice exists.
    pnjIndex = std::max(DataStonelay::Instance()->pnjIndex, DataStonelay::kNone);
    // The level picks its recipe as it starts, which may be later in this frame.
    co_await Seconds(pnjIndex == DataStonelay::kNone ? kChoiceDelay : 0.0f);

    const bool needsLoadBed = LevelNeedsLoadBed();
    const std::vector<int> candidates = Candidates(needsLoadBed);
    if (needsLoadBed && candidates.empty()) {
        Log::Error("There are no cars with cache. Check to have at least one with it");
    }
    if (pnjIndex == DataStonelay::kNone) {
        const int count = static_cast<int>(candidates.size());
        // The draw picks a place in the candidate list, not in pnjs. If only entries 1 and 3 have
        // load beds, a draw of 1 gives index 3. With no candidates, the first entry is taken.
        SetPnjIndex(count > 0 ? candidates[PW::DataManager::GetRandomRange(0, count)] : 0);
    }
    // A site may have asked during the waits above. A loan to the manager now would take the
    // companion away from that site and hide it.
    const bool isWantedAlready = pnjGO || !m_waitingLoans.empty();
    if (isWantedAlready) co_return;
    // OnPNJAssigned hides the companion as soon as it is placed, so it is ready for the first
    // site.
    AssignPNJ(&GetTransform(), needsLoadBed, 1.0f, nullptr, {this, &PNJManagerStonelay::OnPNJAssigned});
}

std::vector<int> PNJManagerStonelay::Candidates(bool needsLoadBed) const {
    std::vector<int> indices;
    for (int i = 0; i < std::ssize(pnjs); ++i) {
        if (pnjs[i].hasCache || !needsLoadBed) indices.push_back(i);
    }
    return indices;
}

void PNJManagerStonelay::SetPnjIndex(int index) {
    pnjIndex = index;
    if (DataStonelay* choices = DataStonelay::Instance()) choices->pnjIndex = index;
}

void PNJManagerStonelay::SetPNJCar(SceneObject* go) {
    PNJManagerStonelay* manager = Instance();
    // Handing in the current companion must not destroy it.
    if (!manager || manager->pnjGO.Get() == go) return;
    DestroyObject(manager->pnjGO);
    manager->pnjGO = go;
}

void PNJManagerStonelay::AssignPNJ(Transform* transformPos, bool withCache, float scaleMultiplier,
                                   Transform* carWithRemorquePos, OnCompanion onCarRecuperated) {
    PNJManagerStonelay* manager = Instance();
    if (!manager) return;
    const Loan loan{transformPos, carWithRemorquePos, withCache, scaleMultiplier, onCarRecuperated};
    // The callback runs before this call returns. For a loan that has to wait, it runs when the
    // template has loaded.
    if (manager->pnjGO) return manager->GetPNJAndPlaceIt(loan);
    manager->m_waitingLoans.push_back(loan);
    // Only the first waiting loan starts a load, and the others share its result.
    if (manager->m_waitingLoans.size() == 1) manager->LoadPNJCarFromAssets(withCache);
}

void PNJManagerStonelay::LoadPNJCarFromAssets(bool withCache) {
    if (pnjs.empty()) {
        m_waitingLoans.clear();
        return Log::Error("{} has no companions to choose from", Name());
    }
    // An index out of range, or a companion without a load bed where one is needed, gives way to
    // the first entry. With two entries, index 2 loads entry 0, while pnjIndex stays 2.
    const bool isFit = pnjIndex >= 0 && pnjIndex < std::ssize(pnjs) && (pnjs[pnjIndex].hasCache || !withCache);
    pnjInfo = pnjs[isFit ? pnjIndex : 0];
    // Emptying the list after a failure lets the next request count as the first again and start a
    // new load. The dropped loans get no callback.
    const auto giveUp = [this](const std::string&) { m_waitingLoans.clear(); };
    PW::AssetAddressManager::LoadTemplateAsync(kCompanionFolder + pnjInfo->carName,
                                               {this, &PNJManagerStonelay::OnPnjLoaded}, {this, giveUp});
}

void PNJManagerStonelay::OnPnjLoaded(SceneObject& companionTemplate) {
    const std::vector<Loan> loans = std::exchange(m_waitingLoans, {});
    pnjGO = Instantiate(&companionTemplate, {.parent = &GetTransform()});
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): chosen before its template was asked for.
    if (pnjInfo->hasCache) ShowLoadBed(loans.front().withCache);
    // Loans are served in order and each one moves the same companion, so the last with a valid
    // place keeps it.
    for (const Loan& loan : loans) GetPNJAndPlaceIt(loan);
}

void PNJManagerStonelay::ShowLoadBed(bool isShown) const {
    const Transform& companion = pnjGO->GetTransform();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): shown only once the chosen companion has loaded.
    if (pnjInfo->carWithRemorque) {
        const Transform* trailer = companion.Find("Remorque");
        if (!trailer) Log::Error("The trailer object could not be retrieved from the companion {}", pnjGO->Name());
        return SetActive(trailer, isShown);
    }
    const auto show = [&](std::string_view path) {
        const Transform* part = companion.Find(path);
        auto* picture = part ? part->Get<Renderer>() : nullptr;
        if (picture) picture->SetEnabled(isShown);
        return picture != nullptr;
    };
    // This part is optional, whereas a missing "Body/Cache" is reported.
    show("Body/Cache terre");
    if (!show("Body/Cache")) Log::Error("The cover object could not be retrieved from the companion {}", pnjGO->Name());
}

void PNJManagerStonelay::GetPNJAndPlaceIt(const Loan& loan) {
    // A loan whose place has gone is skipped without a callback.
    if (!loan.place || !pnjGO) return;
    // The last site may have left a delayed parking pending, which would otherwise hide the
    // companion at its new place.
    CancelCalls(&PNJManagerStonelay::Park);
    Place(loan);
    if (auto* body = pnjGO->Get<Body>()) body->SetKinematic(false);
    Halt(*pnjGO);  // It may still be on its way from the last site.
    if (loan.withCache) {
        auto* bed = pnjGO->GetInChildren<DynamicGroundMesh>(Inactive::Include);
        bed ? bed->ResetGround() : Log::Info("", "no dynamic ground mesh to reset");
    }
    pnjGO->SetActive(true);
    // Comes after the activation, so that a callback can hide the companion again, as the
    // manager's own does.
    loan.onPlaced(*pnjGO);
}

void PNJManagerStonelay::Place(const Loan& loan) const {
    const PNJ_Stonelay info = pnjInfo.value_or(PNJ_Stonelay());
    const Transform* spot = info.carWithRemorque && loan.trailerPlace ? loan.trailerPlace : loan.place;
    // Only the x scale keeps the sign. A size of 1.3 with a multiplier of -1 gives -1.3 by 1.3,
    // which mirrors the companion without turning it upside down.
    const float scale = info.carSize * loan.scaleMultiplier;

    Transform& companion = pnjGO->GetTransform();
    // The parent is the loan's place even when the companion stands at the trailer spot, because
    // GeneratePNJ::HasCompanion compares the parent with its own transform.
    companion.SetParent(loan.place, Keep::LocalPose);
    companion.SetLocalScale({scale, std::abs(scale), 1.0f});
    companion.SetLocalAngle(0.0f);
    // The world position is set last, so it replaces whatever the change of parent gave.
    companion.SetPosition(WithZ(spot->Position2D(), kCompanionZ));
}

void PNJManagerStonelay::SetPNJCarActive(bool active) {
    // True only shows the companion where it is, while false goes through the full parking.
    if (PNJExists()) active ? Instance()->pnjGO->SetActive(true) : Instance()->Park();
}

void PNJManagerStonelay::ParkAfter(float seconds) {
    if (Instance()) Instance()->After(seconds, &PNJManagerStonelay::Park);
}

void PNJManagerStonelay::Park() {
    // A delayed call can find that the companion no longer exists.
    if (!pnjGO) return;
    Halt(*pnjGO);
    pnjGO->SetActive(false);
    // Leaving the site's transform is what makes its HasCompanion false.
    pnjGO->GetTransform().SetParent(&GetTransform());
}

}  // namespace SL
