// Choosing the next vehicle and getting it ready for its wash.

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/functions/TransformUtility.h"
#include "framework/tween/Tween.h"
#include "minigames/carwash/LavamaticSceneController.h"
#include "minigames/carwash/Rollcleaner.h"
#include "minigames/carwash/ShowerController.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/companion/PNJManagerStonelay.h"
#include "world/dirt/DynamicGroundMesh.h"

using namespace engine;
using PW::TransformUtils::GetChild;
using SL::Managers::DataStonelay;

namespace SL {
namespace {

// The player's vehicles take the first slots, in the order of their ids.
constexpr int kExcavatorSlot = DataStonelay::kExcavator;
constexpr int kTowTruckSlot = 6;
constexpr const char* kTowingTackle[] = {"Poulie", "Rope", "Pince"};

// How near the bay a vehicle stops driving, and rolls the rest of the way.
constexpr float kPlayerCoast = 2.5f;
constexpr float kCompanionCoast = 1.0f;

constexpr float kToolDelay = 0.8f;
constexpr float kToolTime = 1.2f;

/// A heavy vehicle needs more.
float DriveFor(float mass) {
    constexpr float kLightMass = 15.0f;
    constexpr float kLightDrive = 0.5f;
    constexpr float kDrivePerMass = 0.3f / kLightMass;
    return mass <= kLightMass ? kLightDrive : mass * kDrivePerMass;
}

int PlayerSlotCount() {
    return static_cast<int>(DataStonelay::Instance()->carNames.size());
}

}  // namespace

void LavamaticSceneController::Open() {
    const DataStonelay& data = *DataStonelay::Instance();
    // The slots need their size before the first vehicle is chosen, since PlaceProperCarAsync
    // refuses a slot beyond them. With 5 companions and 4 player vehicles there are 9 on a
    // minigame map and 6 elsewhere.
    m_loadedCars.resize(data.pnjNames.size() + (data.isMinigameMap ? data.carNames.size() : 1));
    m_randomizer = RandomStream(Random::Stream().Next());
    PlaceProperCarAsync();
    PW::Functions::ScreenInfo::Calculate();
}

// The first vehicle is fixed; after it the current slot is left out, so that a draw doesn't repeat
// it. On a minigame map with 9 slots, carID 1 and slot 1 just washed, the loop looks at 0 to 7,
// drops 1 as current and 0, 2 and 3 as other player vehicles, and returns 4 to 7.
std::vector<int> LavamaticSceneController::NextSlots() const {
    const DataStonelay& data = *DataStonelay::Instance();
    if (m_currentCarIndex < 0) return {data.carID == DataStonelay::kNone ? defaultIndex : data.carID};

    std::vector<int> slots;
    for (int slot = 0; slot < std::ssize(m_loadedCars) - 1; ++slot) {
        const bool isOtherShape = data.isMinigameMap && slot < PlayerSlotCount() && slot != data.carID;
        if (slot != m_currentCarIndex && !isOtherShape) slots.push_back(slot);
    }
    return slots;
}

void LavamaticSceneController::PlaceProperCarAsync() {
    const std::vector<int> slots = NextSlots();
    // With nothing to draw from, the same vehicle comes again.
    if (!slots.empty()) m_currentCarIndex = slots[m_randomizer.Range(0, static_cast<int>(slots.size()))];

    const std::size_t slot = m_currentCarIndex;
    // A negative index turns into a huge slot and fails here too. m_isVehicleLoaded is still false
    // on this way out, so the wash stands still.
    if (slot >= m_loadedCars.size() || slot >= carColliders.size() || !carColliders[slot]) {
        return Log::Error("The car wash has no outline for vehicle {}", m_currentCarIndex);
    }
    if (WheelJointCarMovement* stored = m_loadedCars[slot]) {
        // FinishWash switched its motion off before it was put away.
        stored->EnableMotion(true);
        return OnCarInstantiated(stored);
    }
    const DataStonelay& data = *DataStonelay::Instance();
    const DataStonelay::CarCallback onLoaded(this, &LavamaticSceneController::OnCarInstantiated);
    if (IsPlayerVehicle()) {
        DataStonelay::InstantiateCar(m_currentCarIndex, data.carNames, DataStonelay::kVehicleFolder, onLoaded);
    } else {
        // Companion slots follow the player's, so with four player vehicles slot 6 becomes 6 - 4 =
        // 2 in the list of names.
        DataStonelay::InstantiateCar(m_currentCarIndex - PlayerSlotCount(), data.pnjNames,
                                     PNJManagerStonelay::kCompanionFolder, onLoaded);
    }
}

bool LavamaticSceneController::IsPlayerVehicle() const {
    return m_currentCarIndex < PlayerSlotCount();
}

// Both a freshly loaded vehicle and a stored one pass through here. The outline is set before
// OutlineChild is asked for its parts, and the vehicle is placed before it is switched on, so that
// it first shows at its starting point. The loaded flag goes up only when the shower has its
// positions and Soap can run.
void LavamaticSceneController::OnCarInstantiated(WheelJointCarMovement* carScript) {
    m_carToWashScript = carScript;
    carToWash = &carScript->GetTransform();
    // A stored vehicle is still inactive at this point, so the search has to include inactive
    // objects.
    m_carToWashCollider = carScript->GetInChildren<PolygonCollider>(Inactive::Include);
    m_outline = carColliders[m_currentCarIndex];

    if (m_currentCarIndex == kTowTruckSlot) {
        for (const char* part : kTowingTackle) SetActive(GetChild(carToWash, part), false);
    }
    KeepShowerOff(carScript->GetMainCollider());
    KeepShowerOff(m_outline);
    SendToBay();
    SetActive(carScript, true);
    FitOutline(m_outline->GetTransform());

    // The roller still holds the dirt of the vehicle before, which is thus ready for its next visit.
    rollCleaner->DisplayDirt(true);
    rollCleaner->carCollider = m_outline;
    rollCleaner->dirtParent = OutlineChild("Dirt");
    rollCleaner->dirtChildrenSprites.clear();
    if (const Transform* dirt = rollCleaner->dirtParent) {
        std::ranges::copy(dirt->GetAllInChildren<SpriteRenderer>(),
                          std::back_inserter(rollCleaner->dirtChildrenSprites));
    }
    rollCleaner->LateStart();
    rollCleanerLimit = OutlineChild("End");
    // An outline washed before still has the stars that Rinse switched on.
    SetActive(OutlineChild("Stars"), false);

    StowShower();
    StowTool();
    m_isVehicleLoaded = true;
    Managers::GaManagerStonelay::StartMinigameLevel("minigame_carwash", true);
}

// The head and the chain links have colliders of their own, so each must be told to pass through
// the vehicle and its outline.
void LavamaticSceneController::KeepShowerOff(Collider* collider) const {
    if (!collider) return;
    if (CircleCollider* head = shower->HeadCollider()) head->IgnoreCollision(*collider);
    for (CircleCollider* link : shower->ChainsCollider()) link->IgnoreCollision(*collider);
}

void LavamaticSceneController::SendToBay() {
    WheelJointCarMovement& car = *m_carToWashScript;
    if (car.carMove) car.carMove->allowCarMovement = false;
    car.allowLifting = car.isInteractable = false;
    car.SetAutomaticDrive(false, 0.0f);
    car.SetInWashingMode(true);

    carToWash->SetParent(carPosition);
    carToWash->SetPosition((outsideCarPosition ? outsideCarPosition : carPosition)->Position());
    // Without a point outside, the vehicle stands in the bay at once, and the test of its position
    // in Soap passes on the first frame.
    if (!outsideCarPosition) return;

    rollCleaner->isInteractable = false;
    car.transformToFollow = carPosition;
    car.autoFollowPos = true;
    car.followDist = IsPlayerVehicle() ? kPlayerCoast : kCompanionCoast;
    car.followSpeed = DriveFor(car.carRigidbody2D->Mass());
}

void LavamaticSceneController::FitOutline(Transform& outline) {
    SetActive(&outline, true);
    outline.SetParent(carToWash, Keep::LocalPose);
    if (IsPlayerVehicle()) {
        carToWash->SetLocalScale(Vec3(1.0f));
        outline.SetLocalScale(Vec3(1.0f));
        return outline.SetLocalPosition(Vec3(0.0f));
    }

    // The first entry whose name occurs anywhere in the vehicle's name wins: with entries "Bus"
    // and "BusLong" in that order, a "BusLong" gets the scale of "Bus". Without a match the
    // vehicle keeps its scale.
    const auto info = std::ranges::find_if(pnjScaleInfo, [&](const CustomPnjScaleInfo& candidate) {
        return carToWash->Name().find(candidate.name) != std::string::npos;
    });
    if (info != pnjScaleInfo.end()) carToWash->SetLocalScale(info->scale);
    if (auto* load = carToWash->GetInChildren<DynamicGroundMesh>()) load->SetEnabled(false);
    if (const Transform* body = GetChild(carToWash, "Body")) {
        outline.SetLocalPosition(body->LocalPosition());
        outline.SetLocalScale(body->LocalScale());
    }
}

void LavamaticSceneController::StowShower() {
    // Read before the shower is stowed below. Only the first arrival finds it where the scene put
    // it, and later ones keep the values stored then.
    const Vec2 position = shower->GetTransform().Position2D();
    if (!showerStartPosition) showerStartPosition = position;
    if (!showerOutsideScreenPos) {
        showerOutsideScreenPos = Vec2(position.x, ShowerAwayY());
        m_isShowerAwayOfView = true;
    }
    shower->GetTransform().SetPosition(WithZ(*showerOutsideScreenPos, 0.0f));
    shower->canUseTool = false;
    showerOutsideScreen = true;
}

// For a view that ends at y = 5, a maxDistance of 2 and a head 1 high, this is 5 + 2 + 1 = 8,
// which leaves room for both lengths above the view.
float LavamaticSceneController::ShowerAwayY() const {
    const auto* head = shower->showerMover->GetInChildren<SpriteRenderer>();
    const float length = shower->maxDistance + (head ? head->WorldBounds().Size().y : 0.0f);
    return PW::Functions::ScreenInfo::maxY() + length;
}

/// Where the scene leaves it to the view, the shower waits just above the view of that moment, as in a wash opened at
/// that shape, rather than above the one of the first vehicle's arrival, into which a taller view would let it hang.
void LavamaticSceneController::KeepShowerAway() {
    if (!m_isShowerAwayOfView || !showerOutsideScreen || !showerOutsideScreenPos) return;
    Transform& stowed = shower->GetTransform();
    // Compared with the old height before that is replaced. showerOutsideScreen stays true on the
    // way down as well, so a shower at 6 under an old height of 8 is on its way in and is left
    // there, while the new height still counts for its return.
    const bool isWaiting = stowed.Position().y >= showerOutsideScreenPos->y;
    showerOutsideScreenPos->y = ShowerAwayY();
    if (isWaiting) stowed.SetPosition(WithZ(*showerOutsideScreenPos, 0.0f));
}

void LavamaticSceneController::StowTool() {
    if (m_currentCarIndex != kExcavatorSlot || !specialToolPos) return;
    // No state waits for this: the tween ends 0.8 + 1.2 = 2 seconds after it is launched, whether
    // or not the vehicle has reached the bay.
    PW::Tween::LaunchMoveLocal(m_carToWashScript->toolTransform, specialToolPos->LocalPosition(), kToolTime)
        .SetEase(Ease::InOutSine)
        .SetDelay(kToolDelay);
}

Transform* LavamaticSceneController::OutlineChild(std::string_view name) const {
    return GetChild(&m_outline->GetTransform(), name);
}

}  // namespace SL
