// The drive step: ground rays, rails, motors, the trailer and slow zones.

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "framework/constants/Layers.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/tween/Tween.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/sites/CarEventTrigger.h"

using namespace engine;

namespace SL {
namespace {

constexpr float kGradualSlowDownTime = 0.7f;
constexpr float kLoweredBladeAngle = -5.22f;
constexpr float kBladeTiltTime = 0.8f;

}  // namespace

void WheelJointCarMovement::Drive() {
    // The offset is measured from the body's local position, so the result is worked out again at
    // each step in case the body has shifted.
    if (useCustomCenterOfMass) carRigidbody2D->SetCenterOfMass(bodyTransform->LocalPosition() + centerOfMass);

    // Rebuilt from nothing at each step: one wheel that finds ground is enough to make the whole
    // vehicle grounded.
    isGrounded = false;
    for (std::size_t i = 0; i < wheelRigs.size(); ++i) {
        WheelRig& wheel = wheelRigs[i];
        const std::optional<RayHit> ground = FindGround(wheel.body->Position(), i);
        // A wheel without ground has its rail brought back to its own centre, so the rail doesn't
        // stay behind at the last contact point.
        if (wheel.rail) wheel.rail->MovePosition(ground ? ground->point : wheel.body->Position());
        wheel.isGrounded = ground.has_value();
        wheel.isOnRamp = ground && ground->collider->Layer() == Constants::Layers::Ramp;
        isGrounded |= wheel.isGrounded;
        UpdateMotor(wheel.motor);
        wheel.joint->motor = wheel.motor;
    }
    DriveTrailer();
    velocitySqrMagnitude = SqrLength(carRigidbody2D->Velocity());

    // The first contact after digging gives the movement back. The flag then stays set, so later
    // landings don't switch it on again.
    if (isGrounded && !groundedAfterDigging) {
        groundedAfterDigging = true;
        if (carMove) carMove->allowCarMovement = true;
    }
    FollowTransform();
    FallFasterOffScreen();
}

// The ray is measured in wheel radii: a radius of 0.5 with a distance of 1.2 looks 0.6 down.
// During a jump nothing is cast, so the wheels count as airborne even close to the ground.
std::optional<RayHit> WheelJointCarMovement::FindGround(Vec2 from, std::size_t wheelIndex) const {
    if (isJumping) return std::nullopt;
    const float radius = wheelRigs[useSameRadiusForAll ? 0 : wheelIndex].collider->Radius();
    const float length = radius * (isLifted ? liftedRaycastDist : shortRaycastDist);
    return Physics::Raycast(from, {0.0f, -1.0f}, length, wheelRaycastGroundLayer);
}

void WheelJointCarMovement::UpdateMotor(Motor& motor) {
    // Forward is the lower limit in the clamp below, so driving forward means a negative motor
    // speed. With limits of -1000 and 600, a moveDir of 0.5 asks for -500, and -0.5 asks for 300.
    const float wanted = (moveDir > 0.0f ? maxFwdSpeed : maxBwdSpeed) * std::abs(moveDir);
    const float smoothTime = moveDir != 0.0f ? accelerationTime : brakeTime;
    dirSpeed = SmoothDamp(motor.speed, wanted, m_motorVelocity, smoothTime, Time::Delta());
    motor.speed = Clamp(dirSpeed, maxFwdSpeed, maxBwdSpeed);

    // A running event lifts the slow zone's limit. Otherwise both limits shrink: -1000 and 600
    // with a slowedSpeed of 0.5 become -500 and 300. Event exposure eases towards that limit,
    // while a plain zone cuts to it at once.
    if (isSlowed && !currentEvent) {
        const float limited = Clamp(dirSpeed, maxFwdSpeed * slowedSpeed, maxBwdSpeed * slowedSpeed);
        motor.speed = isSlowedForEventExposure
                          ? SmoothDamp(motor.speed, limited, m_slowDownVelocity, kGradualSlowDownTime, Time::Delta())
                          : limited;
    }
    // Comes last so that it overrides whatever the smoothing and the slow zone decided.
    if (!useMotors) motor.speed = 0.0f;
}

// Runs after the wheel loop of Drive, because the trailer joints copy the motors updated there.
// The check for empty rigs also keeps size() - 1 below from wrapping round.
void WheelJointCarMovement::DriveTrailer() {
    if (!remorque || !remorque->GetObject().IsActive() || wheelRigs.empty()) return;
    for (std::size_t i = 0; i < remorqueRails.size(); ++i) {
        Body* rail = remorqueRails[i];
        if (!rail || !rail->GetTransform().Parent()) continue;
        const Vec2 hub = rail->GetTransform().Parent()->Position2D();
        const std::optional<RayHit> ground = FindGround(hub, i);
        rail->MovePosition(ground ? ground->point : hub);
    }
    for (std::size_t i = 0; i < m_trailerJoints.size(); ++i) {
        // Surplus joints share the last wheel's motor: with two wheels and three joints, the
        // motors used are 0, 1 and 1.
        m_trailerJoints[i]->motor = wheelRigs[std::min(i, wheelRigs.size() - 1)].motor;
    }
}

void WheelJointCarMovement::FollowTransform() {
    if (!autoFollowPos || !transformToFollow) return;
    // The distance counts both axes but the direction only x. With a followDist of 3, a target 4
    // to the left gives -followSpeed; once within 3 the automatic drive is turned off with speed
    // 0.
    const Vec2 way = transformToFollow->Position2D() - GetTransform().Position2D();
    const bool isFar = glm::length(way) > followDist;
    SetAutomaticDrive(isFar, isFar ? followSpeed * Sign(way.x) : 0.0f);
}

// A child who cannot see the truck should not have to wait for it.
void WheelJointCarMovement::FallFasterOffScreen() {
    // leftScreen limits the gravity change to one time, and isGrounded must already be this step's
    // value, which is why Drive calls this at the end.
    if (!isPlayer || isLifted || isGrounded || leftScreen) return;
    const PolygonCollider* outline = GetMainCollider();
    if (!outline || PW::Functions::ScreenInfo::IsInsideScreen(*outline)) return;
    ChangeGravity(gravityWhenOutsideScreen);
    leftScreen = true;
}

void WheelJointCarMovement::OnSlowZone(const Collider& zone, bool isInside) {
    if (zone.Layer() != Constants::Layers::SlowVehicleLayer) return;
    isSlowed = isInside;
    // Slowing applies to any vehicle that gets here, but only a bulldozer that isn't a PNJ tilts
    // its blade, down on entering and back to 0 on leaving.
    if (carID != Managers::DataStonelay::kBulldozer || isPNJ || !toolTransform) return;
    const float angle = isInside ? kLoweredBladeAngle : 0.0f;
    PW::Tween::Launch(Tweens::LocalRotateZ(toolTransform, angle, kBladeTiltTime).SetEase(Ease::InOutSine));
}

}  // namespace SL
