// Burrowing through a dig zone: the player's truck follows the finger, and the companion follows its trail.

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/data/DataStonelay.h"
#include "framework/tween/Tween.h"
#include "sound/SoundManager.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/vehicle/DigginWheel.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using namespace SL::Interfaces::BVTouchInfo;
using SL::Managers::DataStonelay;

namespace SL {
namespace {

constexpr float kUngroundAgainDelay = 2.0f;
// The dig speed stays at its starting value this long before it begins to rise.
constexpr float kSpeedUpDelay = 0.2f;
constexpr float kSpeedUpTime = 1.0f;
constexpr float kFlipTime = 0.3f;
constexpr float kTurnBackRest = 0.55f;
constexpr float kExitImpulse = 300.0f;
constexpr float kExitGravity = 2.0f;
constexpr float kOverspeedBraking = 4.0f;
constexpr float kDeepestWheel = 5.0f;
constexpr float kWheelReturnTime = 0.5f;

constexpr float kFirstTrailPointAhead = 20.0f;
constexpr float kTrailStartDelay = 0.1f;
/// With fewer points than this the companion is close behind, and holds back.
constexpr std::size_t kShortTrail = 6;
constexpr float kSameLevelHeight = 6.0f;
constexpr float kHoldBackRange = 3.0f;
constexpr float kHoldBackRate = 4.0f;
constexpr float kStandingPace = 0.1f;
constexpr float kCatchUpRange = 10.0f;
// The companion's top speed is this many times digSpeed, approached as its lag nears
// kCatchUpRange.
constexpr float kCatchUpFactor = 3.0f;
constexpr float kCatchUpImpulse = 50.0f;
constexpr float kSamePoint = 0.01f;

/// Pushes a heading out of the cone around `vertical`, to one side of it.
float AvoidVertical(float heading, float vertical, float halfWidth, bool facesRight) {
    if (std::abs(heading - vertical) >= halfWidth) return heading;
    return facesRight ? vertical - halfWidth : vertical + halfWidth;
}

}  // namespace

// Switches from driving to digging: gravity goes off, the wheels are frozen and the vehicle turns
// to where it is headed. A call during a flip is ignored and leaves isDigging as it was.
// OnDiggingExit undoes the changes made here.
void WheelJointCarMovement::OnDiggingEnter() {
    if (m_isChangingScale) return;
    ChangeGravity(0.0f);
    moveDir = 0.0f;
    isDigging = true;
    groundedAfterDigging = false;
    After(kUngroundAgainDelay, [this] { groundedAfterDigging = false; });
    m_pnjFollowWaitTimer = 0.0f;
    m_digWheelsInside = false;

    isPNJ ? BeginCompanionDig() : BeginPlayerDig();
    for (const WheelRig& wheel : wheelRigs) {
        wheel.body->SetConstraints(Freeze::All);
        // Without weight the rail no longer tugs its wheel down.
        if (wheel.rail) wheel.rail->SetGravityScale(0.0f);
        if (wheel.hinge) wheel.hinge->SetEnabled(false);
    }
    if (!digInfo) digInfo = GetCurrentInfo(this);
    m_currentScaleIsPositif = FacesRightAtDigEntry();
    FaceDigDirection();
}

void WheelJointCarMovement::BeginPlayerDig() {
    SetForeuseToolAnimation(true);
    m_followLastDigPosition = GetTransform().Position() + GetTransform().Right() * kFirstTrailPointAhead;
    // PlotCourse uses this as its rate of approach. With the defaults it climbs from 1.5 to 3
    // within one second, so the truck eases into its pull towards the finger.
    m_finalDigSpeed = digStartSpeed;
    PW::Tween::Launch(Tweens::Field(this, m_finalDigSpeed, digSpeed, kSpeedUpTime))
        .SetDelay(kSpeedUpDelay)
        .SetEase(Ease::InOutSine);
    if (carMove) carMove->allowCarMovement = true;
    PW::SoundManager::PlaySound(onDiggingEnterSound);
    HoldWithSpring();
}

// The companion is moved by position along the trail, not pulled by the spring. Its joints are off
// so that the frozen wheels do not hold the chassis back, and its outline becomes a trigger so
// that it does not collide. OnDiggingExit restores both.
void WheelJointCarMovement::BeginCompanionDig() {
    m_firstDigWheel = GetInChildren<DigginWheel>();  // The site has only just added them.
    for (const WheelRig& wheel : wheelRigs) wheel.joint->SetEnabled(false);
    m_spring->SetEnabled(false);
    if (PolygonCollider* outline = GetMainCollider()) outline->SetTrigger(true);
}

void WheelJointCarMovement::BeginDigTouch() {
    HoldWithSpring();
    // The wheels are frozen during a dig, and through their joints would hold the body against the
    // spring.
    for (const WheelRig& wheel : wheelRigs) wheel.joint->SetEnabled(false);
    ChangeGravity(0.0f);
    carRigidbody2D->SetConstraints(Freeze::None);
    if (!digInfo) digInfo = GetCurrentInfo(this);
}

bool WheelJointCarMovement::FacesRightAtDigEntry() const {
    const float x = GetTransform().Position().x;
    if (carMove) {
        const float fingerX = carMove->movingCarTouch->touchPos.x;
        // An x of exactly 0 counts as no finger, and then the present direction is kept.
        return fingerX != 0.0f ? fingerX > x : GetTransform().Right().x > 0.0f;
    }
    const WheelJointCarMovement* player = DataStonelay::GetCar();
    // A companion turns towards the player, and to the right when they are level or there is no
    // player.
    return !player || player->GetTransform().Position().x >= x;
}

// Records the new side when the flip starts, not when it ends. While a flip runs, further wishes
// are passed over, and a wish that still holds is taken up by a later call.
void WheelJointCarMovement::FaceDigDirection() {
    if (m_currentScaleIsPositif == m_lastScaleIsPositif || m_isChangingScale) return;
    m_lastScaleIsPositif = m_currentScaleIsPositif;
    m_isChangingScale = true;
    const float scaleX = m_currentScaleIsPositif ? m_startScale.x : -m_startScale.x;
    m_flipTween =
        Tweens::ScaleX(GetTransform(), scaleX, kFlipTime).SetEase(Ease::InOutSine).OnKill({this, [this] {
                                                                                               m_isChangingScale =
                                                                                                   false;
                                                                                           }});
}

void WheelJointCarMovement::Dig() {
    // Once set, this stays set until the next OnDiggingEnter.
    m_digWheelsInside |= m_firstDigWheel && m_firstDigWheel->isInDiggingZone;
    if (!isPNJ) {
        DigAsPlayer();
    } else if (WheelJointCarMovement* player = DataStonelay::GetCar()) {
        DigAsCompanion(*player);
    }

    // Read after steering and before TuckWheelsIn, which decides by this magnitude whether the
    // wheels are simulated.
    const Vec2 velocity = carRigidbody2D->Velocity();
    velocitySqrMagnitude = SqrLength(velocity);
    // The limit is a square: the default 900 means a speed of 30. Beyond it each step takes off
    // four times digDeccelerationForce, which is 40 percent by default, so 40 drops to 24. A force
    // above 0.25 would make the factor negative and turn the velocity round.
    if (velocitySqrMagnitude > digTargetVelocitySqrMagnitude) {
        carRigidbody2D->SetVelocity(velocity * (1.0f - kOverspeedBraking * digDeccelerationForce));
    }
    TuckWheelsIn();
}

void WheelJointCarMovement::DigAsPlayer() {
    if (!CurrentTouches().empty()) digInfo = CurrentTouches().back();
    // Without a usable finger position the course ends at the body itself, so the spring has
    // nothing to pull towards.
    DigCourse course{.springPoint = carRigidbody2D->Position()};
    if (digInfo && !Approximately(digInfo->touchPos.x, 0.0f)) {
        // Counts only while a finger steers and the dig wheel has been inside; LeaveTrail waits
        // for this time before it drops points.
        if (m_digWheelsInside) m_pnjFollowWaitTimer += Time::Delta();
        course = PlotCourse(digInfo->touchPos);
    }

    const bool isFingerFar = m_carDistanceFromTargetPos > digMinDistanceTouchFromCar;
    if (digInfo && isFingerFar) {
        // In a step where the wanted side has changed, steering and trail are skipped, and the
        // flip below starts instead.
        if (m_currentScaleIsPositif == m_lastScaleIsPositif) {
            carRigidbody2D->MoveRotation(AngleTowards(course.heading));
            LeaveTrail();
        }
        FaceDigDirection();
    }

    carRigidbody2D->SetRotationFrozen(!isFingerFar);
    m_spring->SetEnabled(digInfo != nullptr);
    // Against concrete the spring aims at the body's own position, so it does not press the truck
    // further in.
    m_spring->SetTarget(isTouchingBeton ? carRigidbody2D->Position() : course.springPoint);
    if (!digInfo) carRigidbody2D->SetVelocity(carRigidbody2D->Velocity() * (1.0f - digDeccelerationForce));
}

// Besides returning the course, this stores the wanted side and the distance to the target. Both
// callers read these afterwards, so it has to run before they steer or compare distances.
WheelJointCarMovement::DigCourse WheelJointCarMovement::PlotCourse(Vec3 target, bool alwaysFaceRight) {
    const Vec3 position = GetTransform().Position();
    m_currentScaleIsPositif = alwaysFaceRight || target.x >= position.x;
    m_carDistanceFromTargetPos = glm::distance(position, target);
    const bool isFar = m_carDistanceFromTargetPos > digMinDistanceTouchFromCar;
    // The point lies a fraction of the way to the target, so a distant finger pulls harder. At
    // speed 3 and a step of 0.02 seconds that is 6 percent: 0.6 units for a finger 10 away. Within
    // the minimum distance the vehicle holds its place.
    const Vec2 springPoint = isFar ? Lerp(position, target, m_finalDigSpeed * Time::Delta()) : position;

    float heading = AngleOf(Vec2(target) - springPoint);
    for (const float vertical : {90.0f, -90.0f}) {
        // With the default of 15 the half width is 7.5 degrees: near straight up, a heading of 85
        // becomes 82.5 when facing right and 97.5 when facing left.
        heading = AvoidVertical(heading, vertical, std::abs(digMinAngleAllowed) / 2.0f, m_currentScaleIsPositif);
    }
    return {springPoint, heading};
}

float WheelJointCarMovement::AngleTowards(float heading) const {
    // Facing left is a mirrored scale, not a rotation, so the nose is half a turn from the body's
    // angle. A heading of 180, straight left, gives 360, and the body stays level.
    const float noseAngle = m_currentScaleIsPositif ? heading : heading + 180.0f;
    return LerpAngle(carRigidbody2D->Angle(), noseAngle, Time::Delta() * digAngleSpeed);
}

void WheelJointCarMovement::LeaveTrail() {
    m_updateFollowDigPosTimer += Time::Delta();
    if (!digZoneWithPNJ || m_updateFollowDigPosTimer <= timeToUpdatePNJFollowerPos) return;
    // Reset even if the point is then refused, so the next attempt comes a full interval later.
    m_updateFollowDigPosTimer = 0.0f;
    // Points heaped up in front of concrete would draw the companion into the truck.
    if (m_pnjFollowWaitTimer < kTrailStartDelay || isTouchingBeton) return;
    followDigPositions.push_back(GetTransform().Position() + GetTransform().Right());
}

void WheelJointCarMovement::DigAsCompanion(WheelJointCarMovement& player) {
    // A reference to the player's own queue: LeaveTrail adds at its back, and the companion
    // removes from its front.
    std::deque<Vec3>& trail = player.followDigPositions;
    const Vec3 playerPosition = player.GetTransform().Position();
    const Vec3 target = CompanionDigTarget(player);
    // Once the player has stopped digging and is further right, the companion faces right even if
    // its next point lies to the left.
    const DigCourse course = PlotCourse(target, !player.isDigging && playerPosition.x > GetTransform().Position().x);

    if (m_currentScaleIsPositif != m_lastScaleIsPositif) {
        FaceDigDirection();
    } else if (trail.empty()) {
        carRigidbody2D->SetRotationFrozen(true);
    } else if (glm::distance(target, playerPosition) > kSamePoint) {
        carRigidbody2D->MoveRotation(AngleTowards(course.heading));
    }

    if (!trail.empty()) {
        MoveAlongTrail(player, target);
    } else if (player.isDigging) {
        // Waits for the next point, with the spring holding it at the target last set.
        m_spring->SetEnabled(true);
    } else {
        m_spring->SetEnabled(false);
        const bool isBehind = GetTransform().Position().x < playerPosition.x;
        // Out of points with the player gone, it pushes itself along: by its own nose when behind,
        // otherwise straight left. The push repeats at every step, and the speed limit in Dig
        // reins it in.
        carRigidbody2D->AddImpulse((isBehind ? Vec2(GetTransform().Right()) : Vec2(-1.0f, 0.0f)) * kCatchUpImpulse);
    }

    // A third of the minimum distance, 2 units by default, counts as arrival. The distance is the
    // one PlotCourse measured before this step's move.
    if (!trail.empty() && m_carDistanceFromTargetPos < digMinDistanceTouchFromCar / 3.0f) {
        m_followLastDigPosition = target;
        trail.pop_front();
    }
}

// Prefers the oldest trail point, then the last one reached, then the player. A zero vector means
// that no point has been reached yet. The offset is added to trail points only, as the remembered
// one already contains it.
Vec3 WheelJointCarMovement::CompanionDigTarget(const WheelJointCarMovement& player) const {
    if (!player.followDigPositions.empty()) return player.followDigPositions.front() + digPnjOffsetCorrection;
    return m_followLastDigPosition != Vec3(0.0f) ? m_followLastDigPosition : player.GetTransform().Position();
}

void WheelJointCarMovement::MoveAlongTrail(const WheelJointCarMovement& player, Vec3 target) {
    const Vec2 position = carRigidbody2D->Position();
    const Vec2 gap = glm::abs(player.GetTransform().Position2D() - position);
    const float lag = gap.x - digMinDistanceTouchFromCar;
    // Speed grows with the horizontal gap beyond the minimum distance. With the defaults a gap of
    // 11 leaves a lag of 5, half the catch-up range, so the speed is midway between 3 and 9, which
    // is 6. The smoothing factor used here is still that of the previous step.
    const float speed = Lerp(digSpeed, kCatchUpFactor * digSpeed, lag / kCatchUpRange) * m_digSmoothTime;

    bool isHeld = false;
    bool mayMove = true;
    if (player.isDigging) {
        const bool isCloseBehind = player.followDigPositions.size() < kShortTrail;
        // Holding back applies only when the trail is short and both are at about the same height.
        // A lag of 1.5 then asks for half pace, and a lag of 0 for none.
        const float pace = isCloseBehind && gap.y < kSameLevelHeight ? lag / kHoldBackRange : 1.0f;
        // The pace can be negative when the companion is too close, or above 1 when it is far
        // behind; the clamp keeps the factor from reversing or exceeding full speed.
        m_digSmoothTime = Clamp01(Lerp(m_digSmoothTime, pace, Time::Delta() * kHoldBackRate));
        mayMove = !isCloseBehind || glm::distance(target, player.GetTransform().Position()) > kSamePoint;
        isHeld = !mayMove || m_digSmoothTime <= kStandingPace;
    } else {
        m_digSmoothTime = 1.0f;  // Nobody is left to hold back for.
    }
    m_spring->SetEnabled(isHeld);
    // Aimed at where the companion is now, so the spring holds it and does not pull.
    m_spring->SetTarget(position);
    if (mayMove) carRigidbody2D->MovePosition(MoveTowards(position, Vec2(target), speed * Time::Delta()));
}

// Simulated wheels are put straight at their rigged places. The others glide back there, each with
// a velocity of its own that has to last from step to step.
void WheelJointCarMovement::TuckWheelsIn() {
    const bool areSimulated = NeedsWheelsWhileDigging();
    for (WheelRig& wheel : wheelRigs) {
        wheel.body->SetSimulated(areSimulated);
        Transform& hub = wheel.body->GetTransform();
        hub.SetLocalPosition(areSimulated ? wheel.startLocalPosition
                                          : SmoothDamp(hub.LocalPosition(), wheel.startLocalPosition,
                                                       wheel.returnVelocity, kWheelReturnTime, Time::Delta()));
    }
}

bool WheelJointCarMovement::NeedsWheelsWhileDigging() const {
    constexpr float kRestingSqrSpeed = 10.0f;
    // The threshold is a square, so wheels are needed above a speed of about 3.2, or at any speed
    // against concrete.
    return velocitySqrMagnitude > kRestingSqrSpeed || isTouchingBeton;
}

void WheelJointCarMovement::OnDiggingExit() {
    isDigging = false;
    groundedAfterDigging = false;
    m_finalDigSpeed = digStartSpeed;
    m_spring->SetEnabled(false);
    if (carMove) carMove->allowCarMovement = false;  // Until it has landed.

    // The vehicle is lifted first, so that the wheels are not released while still below the road.
    RaiseOutOfRoad();
    ReleaseWheels();
    carRigidbody2D->SetConstraints(Freeze::None);
    ChangeGravity(kExitGravity);

    if (!isPNJ) {
        SetForeuseToolAnimation(false);
        // Midway between the nose and level right: a truck that points straight up is thrown out
        // at 45 degrees.
        const Vec2 outwards = Normalized(Vec2(GetTransform().Right()) + Vec2(1.0f, 0.0f));
        carRigidbody2D->AddImpulse(outwards * (m_currentScaleIsPositif ? kExitImpulse : -kExitImpulse));
    } else {
        if (PolygonCollider* outline = GetMainCollider()) outline->SetTrigger(false);
        WheelJointCarMovement* player = DataStonelay::GetCar();
        // The trail is dropped only if the player has finished digging too; otherwise its points
        // are kept.
        if (player && !player->isDigging) player->followDigPositions.clear();
    }
    // Has to follow the exit impulse, whose sign depends on the side that this call resets.
    TurnBackAfterDig();

    if (const TouchInfoPtr own = GetCurrentInfo(this)) own->ForceTouchEnd();
    digInfo = nullptr;
}

// The road stops no wheel during a dig, and would hold one that comes out below it there for good.
void WheelJointCarMovement::RaiseOutOfRoad() {
    for (const WheelRig& wheel : wheelRigs) {
        const Vec2 hub = wheel.body->GetTransform().Position2D();
        const auto road = Physics::Raycast(hub, {0.0f, 1.0f}, kDeepestWheel, wheelRaycastGroundLayer);
        // Puts the hub one radius above the road. A hit 2 units above a hub of radius 0.5 raises
        // the whole vehicle by 2.5. If the upward ray meets no road within its reach, nothing
        // moves.
        if (road) GetTransform().Translate({0.0f, road->point.y - hub.y + wheel.collider->Radius(), 0.0f});
    }
}

void WheelJointCarMovement::ReleaseWheels() {
    for (const WheelRig& wheel : wheelRigs) {
        wheel.body->SetSimulated(true);
        wheel.body->SetGravityScale(1.0f);
        wheel.body->SetConstraints(Freeze::None);
        // The wheels take over the chassis's speed before the joints come back; a difference would
        // show as a jolt.
        wheel.body->SetVelocity(carRigidbody2D->Velocity());
        wheel.joint->SetEnabled(true);
        if (wheel.hinge) wheel.hinge->SetEnabled(false);
        if (!wheel.rail) continue;
        wheel.rail->SetGravityScale(1.0f);
        wheel.rail->SetSimulated(true);
        // Brought to its wheel before the rails are enabled again, so that the short cable does
        // not start overstretched.
        wheel.rail->SetPosition(wheel.body->Position());
    }
    SetRailsEnabled(true);
}

// On the road the vehicle always faces right, even if it comes out in the middle of a flip.
void WheelJointCarMovement::TurnBackAfterDig() {
    m_currentScaleIsPositif = true;
    // Marks the vehicle as facing right, and stops here if it already was.
    if (std::exchange(m_lastScaleIsPositif, true)) return;
    // Killing the flip runs its callback, which clears m_isChangingScale, so this has to come
    // before the flag is set again.
    m_flipTween.Kill();
    m_isChangingScale = true;
    PW::Tween::LaunchScale(GetTransform(), m_startScale, kFlipTime).SetEase(Ease::OutBounce);
    // The flag outlasts the 0.3 second tween, and until it falls OnDiggingEnter and
    // FaceDigDirection do nothing.
    After(kTurnBackRest, [this] { m_isChangingScale = false; });
}

}  // namespace SL
