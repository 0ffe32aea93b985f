/*
 * Each physics step reads which ends of the vehicle stand on the ground, compares that with the
 * step before, and then turns, holds or pushes the body to suit. Collision callbacks supply the
 * body's part of the contact record, and the wheels' part is read at the start of the step. A
 * change of contact first undoes what the previous state did to the wheels and the rotation, so
 * the handlers that run later in the same step must apply their effects again. Apart from this, a
 * slower check in the frame update puts the player's truck back when it has fallen, sunk or
 * overturned.
 */
#include "truck/vehicle/CarBodyCollision.h"

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "framework/constants/Layers.h"
#include "framework/functions/Math.h"
#include "framework/scenes/ScenesManager.h"
#include "sound/SoundManager.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/VehicleParts.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;

ENGINE_TYPE(SL::CarBodyCollision);

namespace SL {
namespace {

constexpr float kRepositionDelay = 0.1f;

constexpr float kRampGravity = 0.5f;
constexpr float kRampGravityTime = 2.0f;
// Squared, like the speed it is compared with: the push ends at about 22.4 units per second.
constexpr float kRampSqrSpeed = 500.0f;
/// For a truck that lies on a ramp with its wheels in the air.
constexpr float kStrandedImpulse = 200.0f;

// In the air the nose may dip but not rise. The correction takes this long for each degree that is off.
const Vec2 kFlyingAngles{-35.0f, 0.0f};
const Vec2 kLiftedAngles{-10.0f, 10.0f};
constexpr float kFlyingTimePerDegree = 0.05f;
constexpr float kAfterDigTimePerDegree = 0.025f;
constexpr float kLiftedTimePerDegree = 0.005f;
constexpr float kLeastDegreesOff = 0.1f;
// Angles this far apart point almost the same way: 359 and 0 are one degree of turn from each
// other.
constexpr float kNearlyFullTurn = 350.0f;
/// Off its wheels and no farther than this from where it was this long ago, the truck rests on something: it is not
/// flying.
constexpr float kPerchedTime = 0.5f;
constexpr float kPerchedRange = 0.5f;

constexpr float kRescuePeriod = 2.456f;
constexpr float kWorldFloor = -40.0f;
constexpr float kDropHeight = 40.0f;
constexpr float kSunkDepth = 5.0f;

bool IsLoadingAnimationShown() {
    const auto* scenes = PW::ScenesManager::Instance();
    return scenes && scenes->IsFading();
}

}  // namespace

void CarBodyCollision::Describe(Schema<CarBodyCollision>& schema) {
    schema.Field("frontWheelCollisionsInfo", &CarBodyCollision::frontWheelCollisionsInfo)
        .Field("backWheelCollisionsInfo", &CarBodyCollision::backWheelCollisionsInfo)
        .Field("groundedAngleRepositionSpeed", &CarBodyCollision::groundedAngleRepositionSpeed)
        .Field("liftedAngleRepositionSpeed", &CarBodyCollision::liftedAngleRepositionSpeed)
        .Field("rampAccelerationForce", &CarBodyCollision::rampAccelerationForce);
}

// Without a vehicle above it the component removes itself. `m_car` is then null, which is why the
// step and the update test it first.
void CarBodyCollision::OnStart() {
    m_car = GetInParents<WheelJointCarMovement>();
    if (!m_car) Destroy();
}

Body& CarBodyCollision::CarBody() const {
    return *m_car->carRigidbody2D;
}

// A ramp raises both flags, other colliders only the first. Handlers that treat ramps differently
// must therefore test the ramp flag before `bodyColliding`.
void CarBodyCollision::NoteBodyContact(const Collision& collision, bool isTouching) {
    m_contact.bodyColliding = isTouching;
    if (collision.other.Layer() == Constants::Layers::Ramp) m_contact.touchingRampWithBody = isTouching;
}

void CarBodyCollision::OnPhysicsStep() {
    // The two ends are read from the first and last wheel, so a list of one would report the same
    // wheel as both.
    if (!m_car || m_car->wheelRigs.size() < 2) return;
    ReadContact();
    if (m_contact != m_lastContact) OnContactChanged();
    TimePerch();

    if (IsOutsideAngle()) {
        // The target is the present rotation with only z brought into the window. The window is
        // the one the last correction in the air chose, or 0 to 0 before the first.
        m_targetVector = m_car->GetTransform().LocalEuler();
        m_targetVector.z = PW::Functions::Math::ClampAngle(m_targetVector.z, m_angleWindow.x, m_angleWindow.y);
    }
    PushOverRamp();

    if (m_contact.wheels == WheelsCollisions::NoWheels) HandleNoWheels();
    if (m_contact.wheels == WheelsCollisions::BackWheel) HandleBackWheel();
    if (m_contact.wheels == WheelsCollisions::FrontWheel) HandleFrontWheel();
    AssignLastFrameValues();
}

void CarBodyCollision::TimePerch() {
    const Vec2 position = CarBody().Position();
    const bool isOffWheels = m_contact.wheels == WheelsCollisions::NoWheels && !m_car->isLifted && !m_car->isDigging;
    // The distance is taken from the perch, not from the last step, so slow motion counts too: at
    // 0.2 a step, the third step is 0.6 away and starts the clock again.
    if (!isOffWheels || glm::distance(position, m_perch) > kPerchedRange) {
        m_perch = position;
        m_perchedTime = 0.0f;
    }
    m_perchedTime += Time::Delta();
}

void CarBodyCollision::AssignLastFrameValues() {
    m_lastContact = m_contact;
    m_lastCarIsGrounded = m_car->isGrounded;
}

void CarBodyCollision::ReadContact() {
    const std::vector<WheelRig>& wheels = m_car->wheelRigs;
    const auto bit = [](bool isGrounded, WheelsCollisions wheel) { return isGrounded ? static_cast<int>(wheel) : 0; };
    // The enum values serve as bits: the back wheel gives 1, the front 2, and both give 1 | 2 = 3,
    // which is `BothWheels`. Wheels between the two ends do not count here.
    const int groundedEnds = bit(wheels.front().isGrounded, WheelsCollisions::BackWheel) |
                             bit(wheels.back().isGrounded, WheelsCollisions::FrontWheel);
    // Digging hides wheel contact, so that of the three handlers only `HandleNoWheels` runs.
    m_contact.wheels = m_car->isDigging ? WheelsCollisions::NoWheels : static_cast<WheelsCollisions>(groundedEnds);
    m_contact.isLifted = m_car->isLifted;
    if (frontWheelCollisionsInfo && backWheelCollisionsInfo) {
        m_contact.touchingRampWithWheels = frontWheelCollisionsInfo->touchingRamp ||
                                           backWheelCollisionsInfo->touchingRamp ||
                                           std::ranges::any_of(wheels, &WheelRig::isOnRamp);
    }
}

void CarBodyCollision::OnContactChanged() {
    WheelJointCarMovement& car = *m_car;
    m_waitToReposition = true;
    After(kRepositionDelay, &CarBodyCollision::SetNotToWait);

    // Normal gravity comes back in two stages: the timer only raises a flag, and the first change
    // of contact after that applies it. The weaker ramp gravity thus lasts through the jump.
    if (m_lastContact.touchingRampWithWheels && !m_contact.touchingRampWithWheels) {
        car.allowLifting = true;
        After(kRampGravityTime, &CarBodyCollision::SetReturnToStartingGravity);
    }
    const bool hasLanded = car.isGrounded && !m_lastCarIsGrounded && !car.isLifted && !car.isDigging;
    // The exchange stands first so that the first change of contact uses up the flag, whatever
    // else holds. A vehicle that settles on the ground at the start makes no sound.
    if (!std::exchange(m_isFirstGrounded, false) && hasLanded && car.isPlayer && !IsLoadingAnimationShown()) {
        PW::SoundManager::PlayRandomSound(car.onGroundedSounds);
    }
    if (car.leftScreen || m_returnToStartingGravity) {
        car.ChangeGravity(car.startingGravity);
        car.leftScreen = m_returnToStartingGravity = false;
    }
    // Undoes `SlackenWheelsExcept`, the switching of wheels during a dig and the freeze left by
    // `Tilt`. It must come before the handlers, which set again what the new contact needs.
    RestoreWheels();
    CarBody().SetRotationFrozen(false);
    ReturnToOriginalConstraints();
}

void CarBodyCollision::ReturnToOriginalConstraints() {
    if (!m_isWashing) CarBody().SetConstraints(Freeze::None);
}

void CarBodyCollision::RestoreWheels() {
    for (const WheelRig& wheel : m_car->wheelRigs) {
        wheel.body->SetSimulated(true);
        wheel.body->SetGravityScale(1.0f);
        wheel.joint->useMotor = true;
        wheel.collider->SetTrigger(false);
    }
}

bool CarBodyCollision::IsOutsideAngle() const {
    if (!m_car->autorizeRotate || m_car->isDigging) return false;
    const float angle = m_car->GetTransform().Angle();
    // Off the ground, every angle counts as outside. On the ground with a window of -35 to 0, an
    // angle of 5 is outside and -20 is not.
    return !m_car->isGrounded || angle < m_angleWindow.x || angle > m_angleWindow.y;
}

void CarBodyCollision::PushOverRamp() {
    if (!m_contact.touchingRampWithWheels || m_car->isLifted || m_car->velocitySqrMagnitude >= kRampSqrSpeed) return;
    // Whichever finger is down will do, even one that does not drive.
    if (Interfaces::BVTouchInfo::CurrentTouches().empty()) return;
    // A return to normal gravity that was scheduled on leaving the last ramp must not come due
    // during this climb.
    CancelCalls(&CarBodyCollision::SetReturnToStartingGravity);
    m_car->ChangeGravity(kRampGravity);
    CarBody().AddImpulse(GetTransform().Right() * rampAccelerationForce);
}

void CarBodyCollision::HandleNoWheels() {
    // The order of the cases matters: a body on a ramp is also colliding, and would be tilted
    // instead of held if that case came first.
    if (m_car->isDigging) {
        for (const WheelRig& wheel : m_car->wheelRigs) wheel.body->SetSimulated(m_car->NeedsWheelsWhileDigging());
    } else if (m_contact.touchingRampWithBody) {
        CarBody().SetRotationFrozen(true);
        const bool isDriven = m_car->carMove && m_car->carMove->touchFound;
        if (isDriven) CarBody().AddImpulse(m_car->GetTransform().Right() * kStrandedImpulse);
    } else if (m_contact.bodyColliding) {
        Tilt(groundedAngleRepositionSpeed);
    } else if (m_perchedTime > kPerchedTime) {
        // Held level, a truck resting on its tool or its nose would hang there for good.
        CarBody().SetRotationFrozen(false);
    } else if (IsOutsideAngle()) {
        CorrectAngleInAir();
    }
}

void CarBodyCollision::CorrectAngleInAir() {
    const Vec3 angles = m_car->GetTransform().LocalEuler();
    const float degreesOff = glm::distance(angles, m_targetVector);
    // The time grows with the error: 20 degrees off takes 0.1 s when lifted, 1 s in normal flight
    // and 0.5 s while `groundedAfterDigging` is false.
    float smoothTime = degreesOff * kLiftedTimePerDegree;
    if (!m_car->isLifted) {
        const float timePerDegree = m_car->groundedAfterDigging ? kFlyingTimePerDegree : kAfterDigTimePerDegree;
        // A difference of nearly a full turn is closed at once, since smoothing would spin the
        // vehicle the long way round. The lower bound keeps the time above zero for tiny errors.
        smoothTime = degreesOff >= kNearlyFullTurn ? 0.0f : std::max(degreesOff, kLeastDegreesOff) * timePerDegree;
    }
    m_angleWindow = m_car->isLifted ? kLiftedAngles : kFlyingAngles;
    CarBody().MoveRotation(SmoothDamp(angles, m_targetVector, m_zVelocity, smoothTime, Time::Delta()).z);
}

void CarBodyCollision::HandleBackWheel() {
    // Negative turns lower the nose. With only the back wheel down, spin that would raise the nose
    // further is removed, and `HandleFrontWheel` mirrors this for the tail.
    CarBody().SetAngularVelocity(std::min(CarBody().AngularVelocity(), 0.0f));
    // Index 0 is the back wheel. The others lose gravity and motor while the body rests on
    // something, until a change of contact restores them.
    if (m_contact.bodyColliding) SlackenWheelsExcept(0);

    if (m_car->isLifted) {
        CorrectLiftedWheelContact(false, liftedAngleRepositionSpeed);
    } else if (!m_contact.IsOnRamp()) {
        Tilt(-groundedAngleRepositionSpeed);
    } else if (m_contact.touchingRampWithWheels) {
        CarBody().SetRotationFrozen(true);
    }
}

void CarBodyCollision::HandleFrontWheel() {
    CarBody().SetAngularVelocity(std::max(CarBody().AngularVelocity(), 0.0f));
    if (m_contact.bodyColliding) SlackenWheelsExcept(m_car->wheelRigs.size() - 1);

    if (!m_car->isLifted) {
        Tilt(groundedAngleRepositionSpeed);
    } else if (!m_contact.touchingRampWithBody) {
        CorrectLiftedWheelContact(true, liftedAngleRepositionSpeed);
    }
}

void CarBodyCollision::CorrectLiftedWheelContact(bool frontWheel, float angularVel) {
    if (m_waitToReposition) return;
    // On a ramp the back-wheel case tilts by 0, which still freezes the rotation and so holds the
    // present angle.
    Tilt(frontWheel ? angularVel : m_contact.IsOnRamp() ? 0.0f : -angularVel);
}

void CarBodyCollision::SlackenWheelsExcept(std::size_t groundedWheel) {
    for (std::size_t i = 0; i < m_car->wheelRigs.size(); ++i) {
        if (i == groundedWheel) continue;
        m_car->wheelRigs[i].body->SetGravityScale(0.0f);
        m_car->wheelRigs[i].joint->useMotor = false;
    }
}

void CarBodyCollision::Tilt(float degreesPerSecond) {
    // With rotation frozen, physics does not turn the body against the angle set here. The freeze
    // outlasts the step. At 80 degrees per second, a step of 0.02 s turns it by 1.6 degrees.
    CarBody().SetRotationFrozen(true);
    CarBody().SetAngle(CarBody().Angle() + degreesPerSecond * Time::Delta());
}

void CarBodyCollision::OnUpdate() {
    if (!m_car || !m_car->isPlayer) return;
    m_outsideScopeTimer += Time::Delta();
    if (m_outsideScopeTimer <= kRescuePeriod) return;
    m_outsideScopeTimer = 0.0f;
    Rescue();
}

void CarBodyCollision::Rescue() {
    const Vec2 position = CarBody().Position();
    const auto isSunk = [this](const WheelRig& wheel) {
        // A ray straight up from the wheel that meets ground within 5 units means the wheel is
        // below the surface.
        return Physics::Raycast(wheel.body->Position(), {0.0f, 1.0f}, kSunkDepth, m_car->wheelRaycastGroundLayer)
            .has_value();
    };
    // The ground does not stop the body, so an overturned truck would hang from its wheels for good.
    const bool isOverturned = m_car->isGrounded && !m_car->isDigging && GetTransform().Up().y < 0.0f;

    // One remedy for each check: a truck dropped from above is looked at again a period later. The
    // drop keeps x, so it lands where it fell through.
    if (position.y < kWorldFloor) {
        CarBody().SetPosition({position.x, kDropHeight});
        m_car->StopDead();  // At the speed it has gathered, it would crash through the ground again.
        Log::Info("Player", "car is down the screen");
    } else if (isOverturned || std::ranges::any_of(m_car->wheelRigs, isSunk)) {
        // An overturned truck needs more room to come upright: from a height of 2 it goes to 12, a
        // sunk one to 7.
        CarBody().SetPosition(position + Vec2(0.0f, isOverturned ? 2.0f * kSunkDepth : kSunkDepth));
        CarBody().SetAngle(0.0f);
        Log::Info("Player", "wheels are down the ground");
    }
}

}  // namespace SL
