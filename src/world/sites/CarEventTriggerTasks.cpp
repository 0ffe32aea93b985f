// What counts as progress in each task, and when it is done.

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "framework/tween/Tween.h"
#include "sound/SoundManager.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/dirt/DynamicGroundMesh.h"
#include "world/dirt/MudKill.h"
#include "world/props/SVGSwapColor.h"
#include "world/props/SwapColour.h"
#include "world/sites/CarEventTrigger.h"
#include "world/sites/DeleteBricks.h"

using namespace engine;
using PW::SoundManager;

namespace SL {
namespace {

// Serves as both the length of the closing tweens and the delay before stowing, so the tool starts
// to leave as the gutter or furniture comes to rest.
constexpr float kSnapTime = 0.5f;

// The gutter is upright enough outside these angles.
constexpr float kLeastLean = 20.0f;
// With a lean of 15 or 330 degrees the gutter counts as upright; at 90 it does not.
constexpr float kMostLean = 320.0f;

// The wall counts as down with this many bricks left or fewer: 8 keep the task going, 7 end it.
constexpr int kBricksOfARuin = 7;

constexpr float kJibLength = 11.95f;
constexpr float kJibHeight = 9.47f;
// Times the frame time, this is the share of the gap closed per frame: 5 * 0.02 s = 0.1, a tenth.
constexpr float kTrolleyRate = 5.0f;

// Names the values of `eventState` for furniture. The moved work spot later counts it on from 2 to
// 3, which matches no case in `UpdateFurniture`, so nothing is grabbed again.
enum FurnitureState { kWaiting, kHeld, kPutDown };
constexpr float kGrabDistance = 5.0f;
constexpr float kPlaceDistance = 4.5f;
constexpr float kLiftOffDistance = 1.0f;
constexpr Vec3 kHangingOffset{0.0f, -5.0f, 0.01f};
constexpr float kLiftOffRate = 5.0f;
constexpr float kCarryRate = 30.0f;
constexpr float kJawsGripping = -5.0f;
constexpr float kJawsReleasing = 25.0f;
constexpr int kHeldOrder = 0;
constexpr int kDroppedOrder = -2;
constexpr int kPlacedOrder = -9;
constexpr float kDropDistance = 8.0f;
constexpr float kNextSpotDistance = 10.0f;
constexpr float kNextSpotDelay = 1.0f;

/// Loading and dumping count one each, so the fourth dump exceeds it.
constexpr int kLastDigState = 6;
// Also the delay before stowing after the last dump, so the load reaches the middle of the bed
// first.
constexpr float kLoadFlightTime = 1.0f;
// The tool dumps its load beyond these offsets from the companion's bed: the claw as soon as it is over the bed.
constexpr Vec2 kClawDumpOffset{0.0f, CarEventTrigger::kBedClearance.y};
constexpr Vec2 kShovelDumpOffset{1.0f, 2.0f};

void SetOrder(const Transform& object, int order) {
    if (auto* renderer = object.Get<Renderer>()) renderer->SetSortingOrder(order);
}

float Distance(const Transform& a, const Transform& b) {
    return glm::distance(a.Position2D(), b.Position2D());
}

// Both axes must be exceeded. With the bed at (10, 0) and the claw's offset (0, 2.5), the point
// (10.5, 3) is over it and (10.5, 2) is not.
bool IsOver(const DynamicGroundMesh& bed, Vec2 offset, Vec2 point) {
    return glm::all(glm::greaterThan(point, bed.GetTransform().Position2D() + offset));
}

}  // namespace

// The first flag that matches decides, so a site with two tasks set runs just the earlier one in
// this chain.
void CarEventTrigger::Update_Event() {
    if (isPelleteuseReparerTuyau) {
        UpdateGutter();
    } else if (isGrueCasserMur) {
        UpdateWall();
    } else if (isGruePlacerMeuble) {
        UpdateFurniture();
    } else if (isGrueCreuse) {
        UpdateClawDig();
    } else if (isPelleteuseCasserRocher || isForreuseCasserRocher) {
        UpdateRock();
    } else if (isPelleteuseCreuse) {
        UpdateShovelDig();
    }
    // `ToolTouch` leaves the pulse running for these tasks; it ends here once the first load or
    // piece has been taken.
    if ((isGruePlacerMeuble || IsDigTask()) && eventState >= 1) StopTargetPulse();
}

// The flag is set before the action runs, so a repeated call, even from a listener, does not
// invoke it twice.
void CarEventTrigger::FinishTask() {
    if (!std::exchange(isFinished, true)) onTaskDone.Invoke();
}

// The task is done at once, but the tool follows later: a delay of 0.5 s plus the 0.3 s in
// `ToolInitiateStop` makes 0.8 s until `ToolStop`.
void CarEventTrigger::FinishAndStow(float delay) {
    FinishTask();
    After(delay, &CarEventTrigger::ToolInitiateStop);
}

void CarEventTrigger::UpdateGutter() {
    if (!goutiere2) return;
    if (const float lean = goutiere2->LocalAngle(); lean >= kLeastLean && lean <= kMostLean) return;
    // Physics lets go of the gutter before the tween starts; otherwise the body and its hinge
    // would work against the rotation.
    if (auto* body = goutiere2->Get<Body>()) body->SetSimulated(false);
    if (auto* collider = goutiere2->Get<Collider>()) collider->SetEnabled(false);
    if (auto* hinge = goutiere2->Get<HingeJoint>()) hinge->SetEnabled(false);
    PW::Tween::Launch(Tweens::LocalRotateZ(goutiere2, 0.0f, kSnapTime).SetEase(Ease::OutBounce));
    SoundManager::PlayRandomSound(mainActionRandomSounds);
    FinishAndStow(kSnapTime);
}

void CarEventTrigger::UpdateWall() {
    m_colTimer += Time::Delta();
    TrolleyFollowsClaw(kJibHeight);
    const Transform* bricks = bumpTransform ? bumpTransform->Find("Briques") : nullptr;
    // Bricks leave this count when they are destroyed, which a loose brick does to itself off
    // screen and far from its start, not when it comes loose. `eventState` turns 1 below, so the
    // ending runs once.
    if (eventState != 0 || !bricks || bricks->ChildCount() > kBricksOfARuin) return;
    for (DeleteBricks* brick : bricks->GetAllInChildren<DeleteBricks>()) brick->KillWithJump();
    eventState = 1;
    FinishAndStow(kSnapTime);
}

// Works only while the target joint holds the claw. Once `HangClaw` has switched that joint off,
// the trolley is free for the tween in `StowClaw`.
void CarEventTrigger::TrolleyFollowsClaw(std::optional<float> height) {
    if (!pince || !m_additionalToolTransform || !toolTargetJoint || !toolTargetJoint->IsEnabled()) return;
    const Vec2 trolley = m_additionalToolTransform->LocalPosition();
    // A claw at x = 14 leaves the trolley at the jib's end, 11.95. Without a given height the
    // trolley keeps its own.
    const Vec2 aboveClaw{Clamp(pince->LocalPosition().x, 0.0f, kJibLength), height.value_or(trolley.y)};
    m_additionalToolTransform->SetLocalPosition2D(Lerp(trolley, aboveClaw, kTrolleyRate * Time::Delta()));
}

void CarEventTrigger::UpdateFurniture() {
    TrolleyFollowsClaw();
    if (!pince || !objectToPlace) return;
    if (eventState == kHeld) {
        // Held furniture is carried from the frame after the grab, since one call runs only one of
        // the two branches.
        CarryFurniture();
    } else if (eventState == kWaiting && isPlaced && Distance(*pince, *objectToPlace) < kGrabDistance) {
        GrabFurniture();
    }
}

void CarEventTrigger::GrabFurniture() {
    eventState = kHeld;
    TurnJaws(kJawsGripping, kJawTime);
    SoundManager::PlayRandomSound(mainActionRandomSounds);
    PulseDestination();
}

void CarEventTrigger::CarryFurniture() {
    Transform& piece = *objectToPlace;
    // The rate is read before the flag changes, so the first frame after a grab uses the slow one.
    // At 0.02 s a frame, the slow rate closes 0.1 of the gap and the fast one 0.6.
    const float rate = m_objectToPlaceGrabbed ? kCarryRate : kLiftOffRate;
    // Once set, the flag stays set until `DropFurniture` clears it, even if the piece comes close
    // to the claw again.
    m_objectToPlaceGrabbed |= Distance(*pince, piece) > kLiftOffDistance;
    piece.SetPosition(Lerp(piece.Position(), pince->Position() + kHangingOffset, rate * Time::Delta()));
    SetOrder(piece, kHeldOrder);
    const Transform* target = FindPart("targetPointille");
    if (target && Distance(piece, *target) < kPlaceDistance) PlaceFurniture(*target);
}

void CarEventTrigger::PlaceFurniture(const Transform& target) {
    // Leaving `kHeld` first stops `CarryFurniture` from overwriting the position that the tween
    // sets, and makes the later `DropFurniture` in `StowClaw` do nothing.
    eventState = kPutDown;
    SetOrder(*objectToPlace, kPlacedOrder);
    TurnJaws(kJawsReleasing, kJawTime, Ease::InOutSine);
    const Callback<> onLanding{this, [this] {
                                   SoundManager::PlayRandomSound(mainActionRandomSounds);
                                   SetActive(bumpFeedbackTransform2, false);
                               }};
    PW::Tween::LaunchMove(objectToPlace, target.Position(), kSnapTime, onLanding).SetEase(Ease::InOutCirc);
    if (carPosTransform) {
        const float nextX = carPosTransform->Position().x + kNextSpotDistance;
        // The work spot moves on after 1 s and takes 0.5 s, so it arrives 1.5 s after the piece
        // was let go.
        PW::Tween::Launch(Tweens::MoveX(carPosTransform, nextX, kSnapTime),
                          {this, &CarEventTrigger::IncrementEventState})
            .SetEase(Ease::InOutCirc)
            .SetDelay(kNextSpotDelay);
    }
    PW::Tween::CancelTween(bumpFeedbackTransform2, TweenKind::Scale);
    HandColorsOn();
    FinishAndStow(kSnapTime);
}

// The kind of colour component on `objectToChange` decides; `SwapColour` is tried only if it has
// no `SVGSwapColor`.
void CarEventTrigger::HandColorsOn() {
    if (!objectToChange) return;
    if (auto* drawing = objectToChange->Get<SVGSwapColor>()) {
        const auto* model = objectToPlace->Get<SVGSwapColor>();
        // A column below 0, or a carried piece without the component, selects the other overload.
        const bool hasColumn = model && model->currentIndex >= 0;
        hasColumn ? drawing->UpdateColors(model->currentIndex, true) : drawing->UpdateColors(true, true);
    } else if (auto* paint = objectToChange->Get<SwapColour>()) {
        if (const auto* model = objectToPlace->Get<SwapColour>()) paint->SwapColor(model->baseColors, true);
    }
}

// Runs when the claw is stowed with the piece still in it. Going back to `kWaiting` lets the piece
// be grabbed again, at the slow rate first.
void CarEventTrigger::DropFurniture() {
    if (eventState != kHeld || !objectToPlace || !carPosTransform) return;
    eventState = kWaiting;
    m_objectToPlaceGrabbed = false;
    // With the work spot at x = 40 the piece lands at x = 48, on the spot's height and at its own
    // depth.
    const Vec2 ground = carPosTransform->Position2D() + Vec2(kDropDistance, 0.0f);
    PW::Tween::LaunchMove(objectToPlace, WithZ(ground, objectToPlace->Position().z), kSnapTime)
        .SetEase(Ease::InOutCirc);
    SetOrder(*objectToPlace, kDroppedOrder);
}

// The rock counts the blows, and finishes the site itself.
void CarEventTrigger::UpdateRock() {
    // Tried every frame until the collider is found, and not before the truck has parked.
    if (isPlaced && !m_rockFound) m_rockFound = EnableRockCollider("Rocktobreak", true);
}

// Null without a companion or a bed below it; both digging tasks then wait and dump nothing.
DynamicGroundMesh* CarEventTrigger::CompanionBed() const {
    return pnjCar ? pnjCar->GetInChildren<DynamicGroundMesh>() : nullptr;
}

void CarEventTrigger::UpdateClawDig() {
    TrolleyFollowsClaw();
    const DynamicGroundMesh* bed = IsLoaded() ? CompanionBed() : nullptr;
    if (!bed || !pince || !toolTargetJoint) return;
    // Takes x from where the finger pulls the claw but y from the claw itself, so a claw that is
    // still rising does not dump early.
    if (!IsOver(*bed, kClawDumpOffset, {toolTargetJoint->Target().x, pince->Position().y})) return;
    TurnJaws(0.0f, kJawTime);
    CountDump(DropClawLoad());
}

void CarEventTrigger::UpdateShovelDig() {
    const DynamicGroundMesh* bed = IsLoaded() ? CompanionBed() : nullptr;
    const auto* pile = GetInChildren<DynamicGroundMesh>();
    if (!bed || !pile || !pelle) return;
    // A load that has been lost on the way must not keep the shovel from digging again.
    const Transform& load = pile->currentMudObject ? pile->currentMudObject->GetTransform() : *pelle;
    if (!IsOver(*bed, kShovelDumpOffset, {load.Position().x, pelle->Position().y})) return;
    TurnTool(kShovelTipped, kJawTime);
    CountDump(DropShovelLoad());
}

// The claw's load is created here, at the joint's target, rather than carried along as an object.
SceneObject* CarEventTrigger::DropClawLoad() {
    const auto* pile = bumpFeedbackTransform ? bumpFeedbackTransform->GetInChildren<DynamicGroundMesh>() : nullptr;
    if (!pile || !toolTargetJoint) return nullptr;
    return Instantiate(pile->throwMudTemplate, {.position = WithZ(toolTargetJoint->Target(), 0.0f)});
}

SceneObject* CarEventTrigger::DropShovelLoad() {
    const auto* pile = GetInChildren<DynamicGroundMesh>();
    SceneObject* load = pile ? pile->currentMudObject.Get() : nullptr;
    if (!load) return nullptr;
    // Detached before its lumps are simulated, so they no longer move with the former parent while
    // they fall.
    load->GetTransform().SetParent(nullptr);
    for (Body* lump : load->GetAllInChildren<Body>()) lump->SetSimulated(true);
    return load;
}

// Needs `pnjCar`; the callers have just found the bed through it.
void CarEventTrigger::CountDump(SceneObject* load) {
    if (const auto* middleOfBed = pnjCar->GetInChildren<MudKill>()) {
        PW::Tween::Launch(Tweens::MoveX(load, middleOfBed->GetTransform().Position().x, kLoadFlightTime));
    }
    SoundManager::PlayRandomSound(mainActionRandomSounds);
    StopDestinationPulse();
    // Dumps raise the state from 1 to 2, 3 to 4, 5 to 6 and 7 to 8, and only 8 exceeds 6.
    if (++eventState > kLastDigState) FinishAndStow(kLoadFlightTime);
}

void CarEventTrigger::EndDig() {
    if (IsLoaded()) {
        // Takes back the loading, because this load was not dumped in the bed. Stopped at 7, the
        // state falls to 6 and the companion stays; without this step, 7 would pass the test below
        // and send it off.
        --eventState;
        isGrueCreuse ? DropClawLoad() : DropShovelLoad();
    }
    if (eventState > kLastDigState) MakePNJMove();
}

}  // namespace SL
