#pragma once

#include <deque>

#include "engine/core/Layers.h"
#include "engine/physics/Joints.h"
#include "engine/tween/TweenHandle.h"
#include "sound/ISoundLoader.h"
#include "sound/SMSound.h"
#include "sound/SoundName.h"
#include "truck/touch/TouchInfoSL.h"

namespace engine {
class CircleCollider;
class PolygonCollider;
class SkeletonAnimation;
struct RayHit;
}  // namespace engine

namespace SL {

class CarEventTrigger;
class DigginWheel;
class MoveCarInput;

/// One wheel with all that carries and drives it.
struct WheelRig {
    engine::Ref<engine::Body> body;
    engine::Ref<engine::CircleCollider> collider;
    engine::Ref<engine::WheelJoint> joint;
    /// A light body that is put on the ground under the wheel at every step, and tugs it down on a short cable.
    engine::Ref<engine::Body> rail;
    engine::Ref<engine::DistanceJoint> railJoint;
    engine::Ref<engine::HingeJoint> hinge;  ///< Optional.
    engine::Motor motor;
    engine::Vec3 startLocalPosition{0.0f};
    engine::Vec3 returnVelocity{0.0f};
    bool isGrounded = false;
    bool isOnRamp = false;
};

/// A vehicle on motorised wheel joints: the player's truck in all its shapes, or a companion. It drives by `moveDir`,
/// can be carried by a finger, passes touches on to a work site's tool, and burrows through dig zones.
/// Its code is split by concern over the WheelJointCarMovement*.cpp files.
class WheelJointCarMovement final : public engine::Component, public Interfaces::IInteractable, public ISoundLoader {
public:
    int carID = 0;  ///< As Managers::DataStonelay names the vehicles.
    bool isPlayer = false;
    bool isPNJ = false;  ///< A companion: it takes no touches, and digs along the player's trail.
    bool hasDynamicAnimations = true;

    // The rig. Without `wheels`, they are the bodies that the wheel joints connect to, from back to front.
    std::vector<engine::Ref<engine::Transform>> wheels;
    engine::Ref<engine::Transform> remorque;  ///< A trailer, with wheel joints of its own.
    std::vector<engine::Ref<engine::Body>> remorqueRails;
    engine::LayerMask wheelRaycastGroundLayer;
    float shortRaycastDist = 2.0f;  ///< In wheel radii.
    float liftedRaycastDist = 1.8f;
    bool useSameRadiusForAll = false;
    bool useCustomCenterOfMass = false;
    engine::Vec3 centerOfMass{0.0f};  ///< From `bodyTransform`.

    // Found at wake-up.
    engine::Ref<engine::Transform> bodyTransform;
    engine::Ref<engine::Body> carRigidbody2D;
    engine::Ref<MoveCarInput> carMove;  ///< Companions have none.
    std::vector<WheelRig> wheelRigs;
    float startingGravity = 1.0f;
    float startBreakTime = 0.7f;

    // Driving.
    float moveDir = 0.0f;          ///< The requested drive: positive is forward, and 1 is full.
    bool autoMove = false;         ///< The screen edges are ignored.
    float maxFwdSpeed = -2000.0f;  ///< Of the wheel motors, in degrees per second.
    float maxBwdSpeed = 2000.0f;
    float accelerationTime = 1.0f;
    float brakeTime = 0.7f;
    bool useMotors = true;
    bool isSlowed = false;
    bool isSlowedForEventExposure = false;  ///< The slow-down comes gradually.
    float slowedSpeed = 0.3f;               ///< A fraction of full speed.
    bool autoFollowPos = false;
    engine::Ref<engine::Transform> transformToFollow;
    float followSpeed = 1.0f;
    float followDist = 1.0f;
    bool isJumping = false;  ///< The wheels count as airborne.
    float ressortJumpForce = 500.0f;
    float gravityWhenOutsideScreen = 8.0f;

    // How it is doing.
    float dirSpeed = 0.0f;  ///< The smoothed motor speed: negative is forward.
    float velocitySqrMagnitude = 0.0f;
    bool isGrounded = false;
    bool isTouchingBeton = false;
    bool leftScreen = false;
    bool autorizeRotate = false;
    bool firstAccelerationDone = false;

    // Lifting.
    bool allowLifting = true;
    float touchObjectDist = 5.5f;
    bool isLifted = false;
    TouchInfoPtr liftedInfo;

    // The tool, which the running work site deploys and steers.
    engine::Ref<engine::Transform> toolTransform;
    engine::Ref<engine::Transform> additionalToolTransform;  ///< The crane's trolley.
    engine::Ref<engine::Transform> restToolPosTransform;
    engine::Vec3 bumpingToolOriginalScale{1.0f};
    engine::Ref<CarEventTrigger> currentEvent;
    bool isUsingTool = false;
    bool isTouchingTool = false;
    TouchInfoPtr toolInfo = std::make_shared<TouchInfoSL>();  ///< A work site may set it to null.

    // Digging.
    float digStartSpeed = 1.5f;
    float digSpeed = 3.0f;
    float digAngleSpeed = 0.1f;
    float digMinAngleAllowed = 15.0f;  ///< The width of the cone around straight up and down that it never heads into.
    float digMinDistanceTouchFromCar = 6.0f;
    float digDeccelerationForce = 0.1f;
    float digTargetVelocitySqrMagnitude = 900.0f;
    engine::Vec3 digPnjOffsetCorrection{0.0f};
    float timeToUpdatePNJFollowerPos = 2.0f;  ///< Seconds between the points of the trail.
    bool digZoneWithPNJ = false;
    bool isDigging = false;
    bool groundedAfterDigging = true;
    TouchInfoPtr digInfo;
    std::deque<engine::Vec3> followDigPositions;  ///< The trail that the player leaves for the companion.

    // Sounds.
    SoundName carEngineSound;
    SoundName onAirSound;
    float maxMotorVolume = 1.0f;
    float minPitch = 0.75f;
    float maxPitch = 1.25f;
    SMLoopSoundPtr motorLoopSound;  ///< Null until the vehicle has started.
    bool playBrakeSounds = true;
    SoundNames brakeSounds;
    SoundNames onGroundedSounds;
    bool withToolSound = false;
    SoundName onToolActiveSound;
    SoundName onStartLiftingSound;
    SoundNames onLiftingGrumoDownSounds;
    SoundName onEndLiftingSound;
    SoundName onDiggingEnterSound;

    static void Describe(engine::Schema<WheelJointCarMovement>& schema);

    void SetAutomaticDrive(bool enbl, float spd);
    /// Disabled, it stops driving and is frozen where it is.
    void EnableMotion(bool enable);
    /// Takes all speed out of the body, the wheels and their motors.
    void StopDead();
    bool IsMoving() const;
    void ChangeGravity(float gravity);
    /// An impulse along the vehicle at the end of each of `iterations` frames.
    engine::Routine AddForceToCar(float force, int iterations, bool positifScale);
    void UpdateWheelsFriction();
    /// Does nothing: the grip comes from the template and from UpdateWheelsFriction.
    void SetWheelsFriction(float /*frics*/) {}
    static float ClampAngle(float angle, float min, float max);
    /// The right vector, turned by these Euler angles.
    static engine::Vec3 SetVectorFromAngle(float x, float y, float z);
    void SetInWashingMode(bool isWashing);
    void SetIsPlayer(bool ply) { isPlayer = ply; }
    engine::PolygonCollider* GetMainCollider() const;
    /// Plays once, after which the body goes back to idling or speeding.
    void PlayPonctualAnimation(const std::string& animName);

    void SetForeuseToolAnimation(bool toolOn);
    /// `speed` is the seconds that the sound takes to swell or fade.
    void PlayToolLoopSound(float speed);
    void StopToolLoopSound(float speed);
    void PelleCasserRocheTouchReleased();

    void OnDiggingEnter();
    void OnDiggingExit();
    /// A digging vehicle that is nearly at rest has its wheels out of the simulation.
    bool NeedsWheelsWhileDigging() const;

    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override { UpdateEngineSound(); }
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override { OnSlowZone(other, true); }
    void OnTriggerExit(engine::Collider& other) override { OnSlowZone(other, false); }

    // The rig.
    void RigWheels();
    void RigWheel(engine::Transform* wheel, engine::WheelJoint* joint);
    void RigTrailer();
    void RestTool();
    void ChooseBodyAnimation();

    // Driving.
    void Drive();
    std::optional<engine::RayHit> FindGround(engine::Vec2 from, std::size_t wheelIndex) const;
    void UpdateMotor(engine::Motor& motor);
    void DriveTrailer();
    void FollowTransform();
    void FallFasterOffScreen();
    void OnSlowZone(const engine::Collider& zone, bool isInside);

    // Sounds.
    void StartLoops();
    void UpdateEngineSound();
    void PlayLoweringSound();

    // Touches.
    void ClaimTouches();
    void ClaimLiftingTouch(const TouchInfoPtr& own);
    void ClaimDiggingTouch(const TouchInfoPtr& own);
    void ClaimToolTouch(const TouchInfoPtr& own);
    void BeginLift();
    void Carry();
    void EndLift();
    void SetRailsEnabled(bool areEnabled);
    void HoldWithSpring();

    // The tool.
    bool HasToolTouch() const { return toolInfo && toolInfo->HasPosition(); }
    void DropToolTouch();
    void PayOutCable();
    void ReleaseTool();
    void TrackRockShovel();
    bool PullShovelBack(engine::Callback<> onArrival = {});

    // Digging.
    struct DigCourse {
        engine::Vec2 springPoint{0.0f};
        float heading = 0.0f;
    };
    void BeginPlayerDig();
    void BeginCompanionDig();
    void BeginDigTouch();
    bool FacesRightAtDigEntry() const;
    void FaceDigDirection();
    void TurnBackAfterDig();
    void Dig();
    void DigAsPlayer();
    void DigAsCompanion(WheelJointCarMovement& player);
    engine::Vec3 CompanionDigTarget(const WheelJointCarMovement& player) const;
    DigCourse PlotCourse(engine::Vec3 target, bool alwaysFaceRight = false);
    float AngleTowards(float heading) const;
    void LeaveTrail();
    void MoveAlongTrail(const WheelJointCarMovement& player, engine::Vec3 target);
    void TuckWheelsIn();
    void RaiseOutOfRoad();
    void ReleaseWheels();

    engine::Ref<engine::TargetJoint> m_spring;  ///< Pulls the body while it is lifted or digs.
    engine::Ref<engine::SkeletonAnimation> m_skeleton;
    std::vector<engine::Ref<engine::WheelJoint>> m_trailerJoints;
    engine::Vec3 m_startScale{1.0f};
    bool m_isPlayingPonctualAnimation = false;

    // All wheels share these two smoothing velocities.
    float m_motorVelocity = 0.0f;
    float m_slowDownVelocity = 0.0f;

    SMLoopSoundPtr m_airLoop;
    SMLoopSoundPtr m_toolLoop;
    SMSoundPtr m_liftingSound;
    bool m_allowDownLiftingSound = true;
    engine::Vec3 m_lastLiftedPosition{0.0f};

    engine::Ref<DigginWheel> m_firstDigWheel;
    engine::TweenHandle m_flipTween;
    engine::Vec3 m_followLastDigPosition{0.0f};
    float m_finalDigSpeed = 0.0f;
    float m_digSmoothTime = 1.0f;
    float m_carDistanceFromTargetPos = 0.0f;
    float m_pnjFollowWaitTimer = 0.0f;
    float m_updateFollowDigPosTimer = 0.0f;
    bool m_digWheelsInside = false;
    bool m_currentScaleIsPositif = true;  ///< Wants to face right.
    bool m_lastScaleIsPositif = true;     ///< Faces right since its last flip.
    bool m_isChangingScale = false;
};

}  // namespace SL
