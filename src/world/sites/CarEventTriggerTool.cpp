// Deploying the truck's tool, steering it with a finger and stowing it.

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/tween/Tween.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/dirt/DynamicGroundMesh.h"
#include "world/sites/CarEventTrigger.h"

using namespace engine;
using namespace SL::Interfaces::BVTouchInfo;

namespace SL {
namespace {

constexpr float kDeployTime = 0.5f;
// Lets the tool start back to its rest before `ToolStop` ends the touch and stows it.
constexpr float kStowDelay = 0.3f;
constexpr float kLiftingDelay = 1.0f;
// Seconds without a touch on the tool before the hint shows again.
constexpr float kHintPatience = 4.0f;

// The shovel. Lengths count from the truck.
constexpr float kWindUpTime = 1.0f;
constexpr float kRockClaimDistance = 30.0f;
constexpr float kLongestShovelPull = 17.29f;
/// While digging, the shovel stays below this height only up to this reach, clear of the companion.
constexpr Vec2 kDigPitCorner{12.5f, 4.0f};
/// In percent of the screen: a finger farther left, or above it, leaves the shovel where it is.
constexpr Vec2 kShovelFingerLimit{30.0f, 100.0f};

// The claw.
constexpr Vec2 kClawReachMin{-5.0f, -15.0f};
// Both corners count from the truck and bound the finger's point before the ground and the bed
// limit it further.
constexpr Vec2 kClawReachMax{32.0f, 15.0f};
/// The lowest that the claw's middle goes, where its clenched jaws rest on the road.
constexpr float kClawGroundLevel = -1.7f;
constexpr float kClawReadyX = 2.0f;
constexpr float kClawReadyToDigX = 6.0f;
constexpr float kClawReadyDrop = 3.0f;  ///< Of its middle below the trolley: the open jaws hang clear of the cab.
constexpr float kRestingCable = 5.5f;
// In the trolley's local space, like the jib's limits that it follows while the claw is steered.
constexpr float kRestingTrolleyX = 10.98f;
constexpr float kClawStowTime = 0.4f;
constexpr float kJawsOpen = 20.0f;
constexpr float kJawsResting = -25.0f;
constexpr float kJawsClenched = -42.0f;

// Accepts null, so callers can pass parts that a given truck may lack.
template <class Part>
void Enable(Part* part, bool isEnabled) {
    if (part) part->SetEnabled(isEnabled);
}

// The shape selects which of the tool's colliders is switched, as a tool can carry several for
// different tasks.
template <class Shape>
void EnableCollider(const Transform* tool, bool isEnabled) {
    Enable(tool ? tool->Get<Shape>() : nullptr, isEnabled);
}

// At 30 percent from the left the finger is still out of range, at 31 it is in. A touch that is
// missing or has no position counts as out.
bool IsFingerInShovelRange(const TouchInfoPtr& touch) {
    if (!touch || !touch->HasPosition()) return false;
    const Vec2 percent = PW::Functions::ScreenInfo::GetScreenPositionInPorcentage(touch->touchPos);
    return percent.x > kShovelFingerLimit.x && percent.y < kShovelFingerLimit.y;
}

}  // namespace

// Runs at each start. Parts that the truck lacks become null, and the later steps use that to tell
// shovel, claw and drill apart.
void CarEventTrigger::FindTools() {
    const Transform& truck = carScript->GetTransform();
    pelle = truck.Find("Pelle");
    pince = truck.Find("Pince");
    spin = truck.Find("spin");
    pelleRockBreaker = truck.Find("Pelle/PelleRockPos");
    m_additionalToolTransform = carScript->additionalToolTransform;
    m_restToolPosTransform = carScript->restToolPosTransform;
    m_toolTransform = carScript->toolTransform;
    if (!m_toolTransform) return;
    toolTargetJoint = m_toolTransform->Get<TargetJoint>();
    toolDistanceTargetJoint = m_toolTransform->Get<DistanceJoint>();
    toolRB = m_toolTransform->Get<Body>();
}

void CarEventTrigger::ToolStart() {
    if (!carScript) return;
    // Comes first, as the deploying steps below depend on the parts that it looks up.
    FindTools();
    AllowDriving(false);
    carScript->isUsingTool = true;
    PulseTarget();
    if (IsDigTask()) MakeCompanionTheDestination();
    if (pelle) DeployShovel();
    if (pince) DeployClaw();
    // A shovel at a rock must wind up first; `SetToolStartTrue` sets the flag for it a second
    // later.
    if (!isPelleteuseCasserRocher) toolStartFinished = true;
}

void CarEventTrigger::DeployShovel() {
    TurnTool(isPelleteuseCreuse ? kShovelTipped : 0.0f, kDeployTime);
    // Digging uses the box and the other tasks the polygon, so `StowShovel` switches off both.
    isPelleteuseCreuse ? EnableCollider<BoxCollider>(pelle, true) : EnableCollider<PolygonCollider>(pelle, true);
    if (!isPelleteuseCasserRocher) {
        RestTool();
        // The shovel for a rock does not get here: its joint stays off during the wind-up, until
        // `ToolTouch` enables it.
        return Enable(toolTargetJoint.Get(), true);
    }
    if (pelleRockBreaker) {
        MoveTool(pelleRockBreaker->LocalPosition(), kWindUpTime, Ease::InOutQuad);
        pellePos = pelleRockBreaker->Position();
        // Gives the joint the wind-up point before it is enabled, so that it does not start from
        // an older target.
        if (toolTargetJoint) toolTargetJoint->SetTarget(pellePos);
    }
    After(kWindUpTime, &CarEventTrigger::SetToolStartTrue);
}

void CarEventTrigger::DeployClaw() {
    Enable(toolTargetJoint.Get(), true);
    TurnTool(0.0f, kDeployTime);
    if (m_additionalToolTransform) {
        // Measured down from the trolley: at a local height of 9.47 the claw is made ready at
        // 6.47.
        const float height = m_additionalToolTransform->LocalPosition().y - kClawReadyDrop;
        MoveTool({isGrueCreuse ? kClawReadyToDigX : kClawReadyX, height}, kDeployTime);
    }
    // A wall is hit with a closed fist and the round collider; furniture and digging use the box,
    // with the jaws open or at 0.
    if (isGrueCasserMur) {
        EnableCollider<CircleCollider>(pince, true);
        TurnJaws(kJawsClenched, kDeployTime);
    } else {
        EnableCollider<BoxCollider>(pince, true);
        TurnJaws(isGrueCreuse ? 0.0f : kJawsOpen, kJawTime);
    }
    if (isGrueCreuse) EnableCollider<CircleCollider>(pince->Find("Sole"), true);
}

void CarEventTrigger::SetToolStartTrue() {
    if (toolRB) toolRB->SetRotationFrozen(true);
    toolStartFinished = true;
}

void CarEventTrigger::OnTouchBegan() {
    // The drill leaves its spot at every stroke, and listens all the while.
    const bool isParked = isPlaced || (isForreuseCasserRocher && toolStartFinished);
    if (!eventEnabled || !isParked) return;
    // Set even while the shovel still winds up. `OnTouchFixedUpdate` then hands over the same
    // finger once the tool is ready, without a second tap.
    m_cleanFirstTouch = true;
    if (!isPelleteuseCasserRocher || toolStartFinished) HandTouchToTruck();
}

void CarEventTrigger::OnTouchFixedUpdate() {
    // `pelleAssigned` limits this to a single hand-over, though the method runs for as long as the
    // finger stays down.
    if (!isPelleteuseCasserRocher || !toolStartFinished || pelleAssigned) return;
    HandTouchToTruck();
    pelleAssigned = true;
}

void CarEventTrigger::HandTouchToTruck() {
    const TouchInfoPtr touch = GetCurrentInfo(this);
    if (!touch || !carScript) return;
    // Kept on the truck because `SteerShovel` reads the finger's screen position from it and
    // `ToolStop` ends the touch through it.
    carScript->toolInfo = touch;
    AssignTouchToNewInteractable(GetTransform(), carScript, false);
}

void CarEventTrigger::ClaimRockShovelTouch() {
    if (!isPelleteuseCasserRocher || !toolStartFinished || carScript->currentEvent != this) return;
    // A finger that the truck or the site already holds is left alone; only without one is a
    // nearby touch claimed.
    if (GetCurrentInfo(carScript) || GetCurrentInfo(this)) return;
    AssignTouchAccordingToDistance(GetTransform(), kRockClaimDistance, true, false);
}

void CarEventTrigger::UpdateHint() {
    // Starts at 0, so the hint shows as soon as the tool is ready. Each touch on the tool sets it
    // to 4 and hides the hint for that long.
    m_hintTimer -= Time::Delta();
    SetActive(hint, eventEnabled && toolStartFinished && !isFinished && m_hintTimer < 0.0f);
}

void CarEventTrigger::ToolTouch(Vec3 touchPos) {
    if (!toolStartFinished || !m_cleanFirstTouch || !carScript) return;
    m_hintTimer = kHintPatience;
    if (pelle || pince) {
        if (!toolRB || !toolTargetJoint) return Log::Error("toolRigidBody or toolJoint could not be found");
        // Releasing or stowing may have switched these off, so each touch turns them on again
        // before steering.
        toolRB->SetSimulated(true);
        toolTargetJoint->SetEnabled(true);
        pelle ? SteerShovel(touchPos) : SteerClaw(touchPos);
    } else if (isForreuseCasserRocher) {
        MoveSpotTo("pos2");
        // The truck no longer stands on its spot, as that spot has just moved; `ToolRelease` does
        // the same on the way back.
        isPlaced = false;
    }
    if (!isGruePlacerMeuble && !IsDigTask()) StopTargetPulse();
}

void CarEventTrigger::SteerShovel(Vec2 finger) {
    if (!isPelleteuseCasserRocher && !IsFingerInShovelRange(carScript->toolInfo)) return;
    const Vec2 truck = carScript->GetTransform().Position2D();
    Vec2 reach = finger - truck;
    if (!isPelleteuseCreuse) reach.y = std::max(reach.y, minClampYPelPos);
    // With the defaults and the truck at (0, 0), a finger at (3, 1) is below 3.5, so the shovel
    // goes to (7, 1). At (3, 5) it may come in to x = 3.
    reach.x = Clamp(reach.x, reach.y < carYPosFromPel ? xMiddlePelPos : xMinPelPos, xMaxPelPos);
    // While digging, a reach of (15, 3) becomes (12.5, 3), but (15, 5) stays, so the shovel has to
    // rise before it reaches farther.
    if (isPelleteuseCreuse && reach.y < kDigPitCorner.y) reach.x = std::min(reach.x, kDigPitCorner.x);

    // The limit shortens the pull along its direction, so a distant finger still draws the shovel
    // straight towards it.
    const Vec2 pull = ClampLength(truck + reach - pelle->Position2D(), kLongestShovelPull);
    pellePos = pelle->Position() + Vec3(pull, 0.0f);
    toolTargetJoint->SetTarget(pellePos);
}

void CarEventTrigger::SteerClaw(Vec2 finger) {
    const Vec2 truck = carScript->GetTransform().Position2D();
    Vec2 target = glm::clamp(finger, truck + kClawReachMin, truck + kClawReachMax);
    // With the truck at (0, 0), a finger at (40, -10) is first clamped to (32, -10) and then
    // raised to (32, -1.7).
    target.y = std::max(target.y, truck.y + kClawGroundLevel);
    if (const DynamicGroundMesh* bed = isGrueCreuse ? CompanionBed() : nullptr) {
        const Vec2 corner = bed->GetTransform().Position2D() + kBedClearance;
        // For a bed at (20, 1) the corner is (18, 3.5): a target of (22, 2) is held at x = 18,
        // while (22, 4) passes over the side.
        if (target.x > corner.x && target.y < corner.y) target.x = Clamp(target.x, truck.x, corner.x);
    }
    toolTargetJoint->SetTarget(target);
}

void CarEventTrigger::ToolRelease() {
    if (!m_cleanFirstTouch) return;
    if (pince) {
        // A claw on furniture or digging duty stays where the finger left it while its joint is
        // on, so lifting the finger does not lose the load.
        const bool isHeldUp = (isGruePlacerMeuble || isGrueCreuse) && toolTargetJoint && toolTargetJoint->IsEnabled();
        if (!isHeldUp && !isGrueCasserMur && !isFinished) HangClaw();
    } else if (isForreuseCasserRocher) {
        MoveSpotTo("pos1");
        isPlaced = false;
    }
}

// Swaps the joint that pulls the claw to a point for the one that keeps it at a distance, so it
// hangs instead of being steered.
void CarEventTrigger::HangClaw() {
    Enable(toolTargetJoint.Get(), false);
    Enable(toolDistanceTargetJoint.Get(), true);
}

void CarEventTrigger::ToolInitiateStop() {
    if (!carScript) return;
    RestTool();
    // A drill that backs into its site may break the rock before it has parked.
    const bool isHoldingTruck = carScript->isUsingTool || (isFinished && carScript->autoMove);
    // The pending check keeps repeated requests from queuing a second `ToolStop`. A site whose
    // truck is not held only rests the tool.
    if (isHoldingTruck && !IsCallPending(&CarEventTrigger::ToolStop)) After(kStowDelay, &CarEventTrigger::ToolStop);
}

void CarEventTrigger::ToolStop() {
    if (!carScript) return;
    carScript->isUsingTool = false;
    After(kLiftingDelay, &CarEventTrigger::AllowLiftingTrue);
    const TouchInfoPtr touch = carScript->toolInfo;
    // Ends the touch only if the truck still owns it; one that has since gone elsewhere is not cut
    // off.
    if (touch && touch->HasPosition() && GetCurrentInfo(carScript)) touch->ForceTouchEnd();
    ToolRelease();

    // Has to come before stowing, so that a loaded shovel lets go of its load before it swings
    // back.
    if (IsDigTask()) EndDig();
    if (pelle) StowShovel();
    if (pince) StowClaw();
    if (spin) {
        EnableRockCollider("Rocktobreak", false);
        MoveSpotTo("pos1");
    }
    carScript->SetAutomaticDrive(false, 0.0f);
    After(delayBeforeStop, &CarEventTrigger::StopEvent);
}

void CarEventTrigger::StowShovel() {
    // The body leaves the simulation first, so that the tweens alone move the shovel home.
    if (toolRB) toolRB->SetSimulated(false);
    Enable(toolTargetJoint.Get(), false);
    EnableCollider<PolygonCollider>(pelle, false);
    EnableCollider<BoxCollider>(pelle, false);
    TurnTool(0.0f, kDeployTime);
    RestTool();  // Letting go of it at a rock has just wound it up again.
}

void CarEventTrigger::StowClaw() {
    // Switching the target joint off first also stops `TrolleyFollowsClaw`, which would otherwise
    // pull against the trolley's tween below.
    HangClaw();
    if (toolDistanceTargetJoint) toolDistanceTargetJoint->distance = kRestingCable;
    EnableCollider<CircleCollider>(pince, false);
    EnableCollider<BoxCollider>(pince, false);
    EnableCollider<CircleCollider>(pince->Find("Sole"), false);
    Tweens::LocalMoveX(m_additionalToolTransform, kRestingTrolleyX, kClawStowTime).SetEase(Ease::InSine);
    TurnTool(0.0f, kClawStowTime, Ease::InOutSine);
    TurnJaws(kJawsResting, kClawStowTime, Ease::InOutSine);
    // Matters only if the task was broken off with the piece in the claw; a piece already placed
    // stays put.
    if (isGruePlacerMeuble) DropFurniture();
}

void CarEventTrigger::MoveTool(Vec2 localPosition, float seconds, Ease ease) {
    if (!m_toolTransform) return;
    // Only x and y are tweened to new values; the tool keeps its depth.
    const Vec3 end = WithZ(localPosition, m_toolTransform->LocalPosition().z);
    PW::Tween::LaunchMoveLocal(m_toolTransform, end, seconds).SetEase(ease);
}

void CarEventTrigger::RestTool() {
    if (m_restToolPosTransform) MoveTool(m_restToolPosTransform->LocalPosition(), kDeployTime);
}

void CarEventTrigger::TurnTool(float angle, float seconds, Ease ease) {
    PW::Tween::Launch(Tweens::RotateZ(m_toolTransform, angle, seconds).SetEase(ease));
}

void CarEventTrigger::TurnJaws(float rightAngle, float seconds, Ease ease) {
    // Trucks without a claw have no jaws to turn, so the call does nothing for them.
    if (!pince) return;
    PW::Tween::Launch(Tweens::LocalRotateZ(pince->Find("Pince_right"), rightAngle, seconds).SetEase(ease));
    PW::Tween::Launch(Tweens::LocalRotateZ(pince->Find("Pince_left"), -rightAngle, seconds).SetEase(ease));
}

}  // namespace SL
