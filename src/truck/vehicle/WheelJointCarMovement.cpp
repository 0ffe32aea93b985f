// The vehicle's rig, life cycle and general operations.

#include "truck/vehicle/WheelJointCarMovement.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/functions/Math.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/tween/Tween.h"
#include "truck/touch/TouchManagerSL.h"
#include "truck/vehicle/CarBodyCollision.h"
#include "truck/vehicle/DigginWheel.h"
#include "truck/vehicle/MoveCarInput.h"

using namespace engine;

ENGINE_TYPE(SL::WheelJointCarMovement);

namespace SL {
namespace {

constexpr float kRotationDelay = 0.1f;
// Seconds that the tool takes to glide to its rest position after wake-up.
constexpr float kToolRestTime = 0.5f;
// Compared with the size of moveDir, so reversing fast enough counts as well.
constexpr float kSpeedAnimationDrive = 0.3f;
constexpr float kDrivingFrictionBonus = 0.8f;

}  // namespace

void WheelJointCarMovement::Describe(Schema<WheelJointCarMovement>& schema) {
    using Car = WheelJointCarMovement;
    schema.Field("carID", &Car::carID)
        .Field("isPlayer", &Car::isPlayer)
        .Field("isPNJ", &Car::isPNJ)
        .Field("isInteractable", &Car::isInteractable)
        .Field("hasDynamicAnimations", &Car::hasDynamicAnimations)
        .Field("wheels", &Car::wheels)
        .Field("remorque", &Car::remorque)
        .Field("remorqueRails", &Car::remorqueRails)
        .Field("wheelRaycastGroundLayer", &Car::wheelRaycastGroundLayer)
        .Field("shortRaycastDist", &Car::shortRaycastDist)
        .Field("liftedRaycastDist", &Car::liftedRaycastDist)
        .Field("useSameRadiusForAll", &Car::useSameRadiusForAll)
        .Field("useCustomCenterOfMass", &Car::useCustomCenterOfMass)
        .Field("centerOfMass", &Car::centerOfMass);
    schema.Field("moveDir", &Car::moveDir)
        .Field("autoMove", &Car::autoMove)
        .Field("maxFwdSpeed", &Car::maxFwdSpeed)
        .Field("maxBwdSpeed", &Car::maxBwdSpeed)
        .Field("accelerationTime", &Car::accelerationTime)
        .Field("brakeTime", &Car::brakeTime)
        .Field("useMotors", &Car::useMotors)
        .Field("slowedSpeed", &Car::slowedSpeed)
        .Field("autoFollowPos", &Car::autoFollowPos)
        .Field("transformToFollow", &Car::transformToFollow)
        .Field("followSpeed", &Car::followSpeed)
        .Field("followDist", &Car::followDist)
        .Field("ressortJumpForce", &Car::ressortJumpForce)
        .Field("gravityWhenOutsideScreen", &Car::gravityWhenOutsideScreen);
    schema.Field("allowLifting", &Car::allowLifting)
        .Field("touchObjectDist", &Car::touchObjectDist)
        .Field("toolTransform", &Car::toolTransform)
        .Field("additionalToolTransform", &Car::additionalToolTransform)
        .Field("restToolPosTransform", &Car::restToolPosTransform);
    schema.Field("digStartSpeed", &Car::digStartSpeed)
        .Field("digSpeed", &Car::digSpeed)
        .Field("digAngleSpeed", &Car::digAngleSpeed)
        .Field("digMinAngleAllowed", &Car::digMinAngleAllowed)
        .Field("digMinDistanceTouchFromCar", &Car::digMinDistanceTouchFromCar)
        .Field("digDeccelerationForce", &Car::digDeccelerationForce)
        .Field("digTargetVelocitySqrMagnitude", &Car::digTargetVelocitySqrMagnitude)
        .Field("digPnjOffsetCorrection", &Car::digPnjOffsetCorrection)
        .Field("timeToUpdatePNJFollowerPos", &Car::timeToUpdatePNJFollowerPos);
    schema.Field("carEngineSound", &Car::carEngineSound)
        .Field("onAirSound", &Car::onAirSound)
        .Field("maxMotorVolume", &Car::maxMotorVolume)
        .Field("minPitch", &Car::minPitch)
        .Field("maxPitch", &Car::maxPitch)
        .Field("playBrakeSounds", &Car::playBrakeSounds)
        .Field("brakeSounds", &Car::brakeSounds)
        .Field("onGroundedSounds", &Car::onGroundedSounds)
        .Field("withToolSound", &Car::withToolSound)
        .Field("onToolActiveSound", &Car::onToolActiveSound)
        .Field("onStartLiftingSound", &Car::onStartLiftingSound)
        .Field("onLiftingGrumoDownSounds", &Car::onLiftingGrumoDownSounds)
        .Field("onEndLiftingSound", &Car::onEndLiftingSound)
        .Field("onDiggingEnterSound", &Car::onDiggingEnterSound);
    schema.Action("EnableMotion", &Car::EnableMotion)
        .Action("ChangeGravity", &Car::ChangeGravity)
        .Action("SetInWashingMode", &Car::SetInWashingMode)
        .Action("SetForeuseToolAnimation", &Car::SetForeuseToolAnimation)
        .Action("PlayToolLoopSound", &Car::PlayToolLoopSound)
        .Action("StopToolLoopSound", &Car::StopToolLoopSound)
        .Action("PlayPonctualAnimation", &Car::PlayPonctualAnimation);
}

// The body, the spring joint and the "Body" or "Mask" child are required: without one of them the
// component disables itself and rigs nothing. The input and the dig wheel may stay null, and their
// users test for that.
void WheelJointCarMovement::OnWake() {
    bodyTransform = GetTransform().Find("Body");
    if (!bodyTransform) bodyTransform = GetTransform().Find("Mask");
    carRigidbody2D = Get<Body>();
    m_spring = Get<TargetJoint>();
    if (!bodyTransform || !carRigidbody2D || !m_spring) {
        Log::Error("The vehicle {} needs a Body, a TargetJoint and a child \"Body\"", Name());
        isInteractable = false;
        return SetEnabled(false);
    }
    carMove = GetInChildren<MoveCarInput>();
    m_firstDigWheel = GetInChildren<DigginWheel>();
    // Kept because ChangeGravity overwrites the body's own scale, as a dig does on its way in and
    // out.
    startingGravity = carRigidbody2D->GravityScale();
    startBreakTime = brakeTime;

    // The wheels come before the trailer, whose rails are checked against the number of wheel
    // rigs.
    RigWheels();
    RigTrailer();
    RestTool();
    m_skeleton = bodyTransform->GetInChildren<SkeletonAnimation>();
    After(kRotationDelay, [this] { autorizeRotate = true; });
}

// Pairs wheels and joints by index, so both must be in the same order. With three wheels and two
// joints, the third wheel gets a null joint and is left out by RigWheel.
void WheelJointCarMovement::RigWheels() {
    const std::vector<WheelJoint*> joints = GetAll<WheelJoint>();
    if (wheels.empty()) {
        for (const WheelJoint* joint : joints) {
            // A joint without a body still adds a null entry, or the wheels after it would be
            // paired with the wrong joints.
            wheels.emplace_back(joint->connectedBody ? &joint->connectedBody->GetTransform() : nullptr);
        }
    }
    for (std::size_t i = 0; i < wheels.size(); ++i) RigWheel(wheels[i], i < joints.size() ? joints[i] : nullptr);
}

// A wheel that fails the check adds no rig, so an index into wheelRigs need not match the same
// index in wheels.
void WheelJointCarMovement::RigWheel(Transform* wheel, WheelJoint* joint) {
    if (!wheel || !joint || !wheel->Get<Body>() || !wheel->Get<CircleCollider>()) {
        return Log::Error("A wheel of {} lacks its object, joint, body or circle, and is left out", Name());
    }
    // Added before the rail is looked for: a wheel without one keeps its rig, with rail and
    // railJoint null. Code that uses the rail has to test it first.
    WheelRig& rig = wheelRigs.emplace_back();
    rig.body = wheel->Get<Body>();
    rig.collider = wheel->Get<CircleCollider>();
    rig.hinge = wheel->Get<HingeJoint>();
    rig.startLocalPosition = wheel->LocalPosition();
    rig.joint = joint;
    // The rig holds its own copy, so a change to it does not reach the joint by itself.
    rig.motor = joint->motor;
    // Ties the joint to the listed wheel, whichever body the template had connected.
    joint->connectedBody = rig.body;

    auto* railJoint = wheel->GetInChildren<DistanceJoint>();
    if (!railJoint || !railJoint->Get<Body>()) return Log::Error("The wheel {} has no rail", wheel->GetObject().Path());
    rig.railJoint = railJoint;
    rig.rail = railJoint->Get<Body>();
    railJoint->connectedBody = rig.body;
}

void WheelJointCarMovement::RigTrailer() {
    if (!remorque) return;
    for (WheelJoint* joint : remorque->GetAll<WheelJoint>()) m_trailerJoints.emplace_back(joint);
    // Each trailer rail borrows the radius of one of the vehicle's wheels.
    if (remorqueRails.size() > wheelRigs.size() && (!useSameRadiusForAll || wheelRigs.empty())) {
        // With useSameRadiusForAll one wheel is enough for any number of rails, and the list stays
        // whole. Otherwise the surplus is cut from the end: with six rails and four wheels the
        // first four remain, and with no wheels none do.
        Log::Error("The trailer of {} has more rails than there are wheels", Name());
        remorqueRails.resize(wheelRigs.size());
    }
}

void WheelJointCarMovement::RestTool() {
    if (!toolTransform) return;
    // Read before the next return, so that a tool without a rest position has its scale recorded
    // too.
    bumpingToolOriginalScale = toolTransform->LocalScale();
    if (!restToolPosTransform) return;
    // Takes x and y from the rest position but keeps the tool's own depth, so the glide does not
    // change what it is drawn in front of.
    const Vec3 rest = WithZ(restToolPosTransform->LocalPosition(), toolTransform->LocalPosition().z);
    PW::Tween::LaunchMoveLocal(toolTransform, rest, kToolRestTime).SetEase(Ease::InOutCirc);
}

void WheelJointCarMovement::OnStart() {
    if (!Managers::TouchManagerSL::Instance()) Managers::TouchManagerSL::Init();
    PW::Functions::ScreenInfo::Calculate();
    StartLoops();
    // The size that a dig returns to: flips negate its x, and TurnBackAfterDig restores it whole.
    m_startScale = GetTransform().LocalScale();
}

// Touches are claimed before the vehicle moves, so that Dig or Drive sees this step's claims.
// Exactly one of the two runs, chosen by the flag that OnDiggingEnter sets and OnDiggingExit
// clears.
void WheelJointCarMovement::OnPhysicsStep() {
    ChooseBodyAnimation();
    ClaimTouches();
    TrackRockShovel();
    isDigging ? Dig() : Drive();
}

// A one-off animation has the body to itself until it stops playing. After that the loop follows
// the requested drive, not the real speed: a moveDir of 0.5 or -0.5 gives "speed", and 0.2 gives
// "idle_1".
void WheelJointCarMovement::ChooseBodyAnimation() {
    if (!m_skeleton || !hasDynamicAnimations) return;
    // This can only clear the flag; PlayPonctualAnimation is what sets it.
    m_isPlayingPonctualAnimation &= m_skeleton->IsPlaying();
    if (m_isPlayingPonctualAnimation) return;
    const std::string_view wanted = std::abs(moveDir) > kSpeedAnimationDrive ? "speed" : "idle_1";
    // Asked for only on a change, since this runs at every physics step.
    if (m_skeleton->CurrentAnimation() != wanted) m_skeleton->PlayLoop(wanted);
}

void WheelJointCarMovement::PlayPonctualAnimation(const std::string& animName) {
    if (m_skeleton) m_skeleton->Play(animName);
    // Reads the name back from the skeleton, so that if the animation did not start, the flag
    // stays false and the loops carry on.
    m_isPlayingPonctualAnimation = m_skeleton && m_skeleton->CurrentAnimation() == animName;
}

void WheelJointCarMovement::SetAutomaticDrive(bool enbl, float spd) {
    autoMove = enbl;
    moveDir = spd;
}

// The two directions are not symmetric. Disabling wipes the automatic drive and the follow
// settings, while enabling only lifts the constraints, so the caller has to set a drive or a
// target, and followSpeed, again.
void WheelJointCarMovement::EnableMotion(bool enable) {
    if (!enable) {
        SetAutomaticDrive(false, 0.0f);
        autoFollowPos = false;
        followSpeed = 0.0f;
        transformToFollow = nullptr;
    }
    const Freeze constraints = enable ? Freeze::None : Freeze::All;
    carRigidbody2D->SetConstraints(constraints);
    // The wheels are bodies of their own, and would stay free to move if only the chassis were
    // frozen.
    for (const WheelRig& wheel : wheelRigs) wheel.body->SetConstraints(constraints);
}

// Leaves moveDir and autoMove alone, so a drive that is still requested remains in force.
void WheelJointCarMovement::StopDead() {
    carRigidbody2D->Stop();
    // The speed and its smoothing velocity go to zero together; a leftover velocity would carry
    // the smoothed speed away from zero again.
    dirSpeed = m_motorVelocity = 0.0f;
    for (WheelRig& wheel : wheelRigs) {
        wheel.motor.speed = 0.0f;
        wheel.body->Stop();
    }
}

// Forward is negative, so any forward speed counts, but reverse only above 0.5: -0.1 is moving,
// 0.3 is not, and 0.6 is. Without autoMove the answer is false at any speed.
bool WheelJointCarMovement::IsMoving() const {
    constexpr float kSlowestReverse = 0.5f;
    return autoMove && (dirSpeed > kSlowestReverse || dirSpeed < 0.0f);
}

void WheelJointCarMovement::ChangeGravity(float gravity) {
    carRigidbody2D->SetGravityScale(gravity);
}

// The impulses add up: a force of 10 over 3 iterations gives 30 in all. The direction is read anew
// each time, so it turns with the vehicle. A count of zero or less does nothing.
Routine WheelJointCarMovement::AddForceToCar(float force, int iterations, bool positifScale) {
    for (int i = 0; i < iterations; ++i) {
        co_await EndOfFrame();
        carRigidbody2D->AddImpulse(GetTransform().Right() * (positifScale ? force : -force));
    }
}

void WheelJointCarMovement::UpdateWheelsFriction() {
    for (const WheelRig& wheel : wheelRigs) {
        wheel.collider->SetFriction(moveDir != 0.0f ? wheel.collider->Friction() + kDrivingFrictionBonus : 0.0f);
    }
}

void WheelJointCarMovement::SetInWashingMode(bool isWashing) {
    // A vehicle without a CarBodyCollision ignores the call.
    if (auto* contact = GetInChildren<CarBodyCollision>()) contact->SetIsWashing(isWashing);
}

float WheelJointCarMovement::ClampAngle(float angle, float min, float max) {
    return PW::Functions::Math::ClampAngle(angle, min, max);
}

Vec3 WheelJointCarMovement::SetVectorFromAngle(float x, float y, float z) {
    return FromEuler({x, y, z}) * Vec3(1.0f, 0.0f, 0.0f);
}

// Null until OnWake has found the body, and also when that child has no polygon, so callers have
// to test the result.
PolygonCollider* WheelJointCarMovement::GetMainCollider() const {
    return bodyTransform ? bodyTransform->Get<PolygonCollider>() : nullptr;
}

}  // namespace SL
