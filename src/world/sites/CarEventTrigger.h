#pragma once

#include "engine/content/ActionList.h"
#include "engine/physics/Joints.h"
#include "engine/tween/TweenHandle.h"
#include "sound/ISoundLoader.h"
#include "sound/SoundName.h"
#include "truck/touch/IInteractable.h"
#include "truck/vehicle/ParkingApproach.h"

namespace SL {

class DynamicGroundMesh;
class FollowCameraSL;
class GeneratePNJ;
class MultistateObject;
class WheelJointCarMovement;

/// A work site. When the truck enters its trigger, it parks the truck, deploys the tool, lets the child's finger do
/// the task, stows the tool and hands the truck back. Its code is split over the CarEventTrigger*.cpp files.
class CarEventTrigger final : public engine::Component, public Interfaces::IInteractable, public ISoundLoader {
public:
    // The task; set one. "Pelleteuse" is the excavator, "Grue" the crane and "Forreuse" the drill.
    bool isPelleteuseReparerTuyau = false;  ///< Push a gutter upright.
    bool isPelleteuseCasserRocher = false;  ///< Break a rock.
    bool isPelleteuseCreuse = false;        ///< Dig into the companion's bed.
    bool isGrueCasserMur = false;           ///< Knock a wall down.
    bool isGruePlacerMeuble = false;        ///< Carry furniture to its place.
    bool isGrueCreuse = false;              ///< Dig into the companion's bed.
    bool isForreuseCasserRocher = false;    ///< Break a rock.

    std::string eventName;  ///< For analytics.
    /// Without it, the site only pulses and slows the truck as it passes.
    bool isLaunchAutomatic = false;
    float targetSpeedToPlace = 0.1f;  ///< The slowest drive to the work spot.
    float screenZoom = 100.0f;
    engine::Ref<engine::Transform> screenPosTransform;
    SoundNames mainActionRandomSounds;
    engine::Ref<engine::SceneObject> hint;  ///< Shown while the tool waits for a finger.
    engine::ActionList<> onTaskDone;
    float delayBeforeStop = 0.0f;  ///< Seconds from stowing the tool to freeing the truck.
    /// Enables the next sibling's collider in place of freeing the truck.
    bool goToNextEventWhenFinish = false;

    // The companion.
    engine::Ref<GeneratePNJ> pnjGenerator;  ///< By default the first below the site's parent.
    bool assignGeneratorOnStart = false;    ///< Looks for it farther up.
    engine::Ref<engine::Transform> pnjCar;
    bool triggerMoveOnEventFinish = false;
    bool playSoundOnEventFinished = false;
    SoundName soundExitName{"SFX/MAIN_GAME/J_GRUMO_Event_Finished"};

    // Where the shovel may go, from the truck.
    float minClampYPelPos = -2.0f;
    float carYPosFromPel = 3.5f;  ///< Below this, it keeps `xMiddlePelPos` ahead, clear of the cab.
    float xMinPelPos = 1.0f;
    float xMiddlePelPos = 7.0f;
    float xMaxPelPos = 20.0f;

    // What is worked on. Children with the usual names are found by themselves.
    engine::Ref<engine::Transform> carPosTransform;  ///< The work spot.
    engine::Ref<engine::Transform> goutiere2;        ///< The gutter.
    engine::Ref<engine::Transform> objectToPlace;
    engine::Ref<engine::Transform> objectToChange;  ///< Takes the colours of `objectToPlace`.
    engine::Ref<MultistateObject> rock;

    // What pulses to draw the eye.
    engine::Ref<engine::Transform> bumpTransform;           ///< On the approach; by default the site.
    engine::Ref<engine::Transform> bumpFeedbackTransform;   ///< Where the tool goes first.
    engine::Ref<engine::Transform> bumpFeedbackTransform2;  ///< Where it takes its load.
    float bumpFeedbackForce = 1.1f;
    engine::Vec3 bumpStartScale{1.0f};
    engine::Vec3 bumpFeedbackStartScale{1.0f};
    engine::Vec3 bumpFeedbackStartScale2{1.0f};
    engine::TweenHandle bumpEventTween;
    engine::TweenHandle bumpFeedbackTween;
    engine::TweenHandle bumpFeedbackTween2;

    // The truck. It has a shovel ("Pelle"), a claw ("Pince") or a drill ("spin").
    engine::Ref<WheelJointCarMovement> carScript;
    engine::Ref<engine::Transform> pelle;
    engine::Ref<engine::Transform> pince;
    engine::Ref<engine::Transform> spin;
    engine::Ref<engine::Transform> pelleRockBreaker;  ///< Its local position is where the shovel winds up.
    engine::Ref<engine::TargetJoint> toolTargetJoint;
    engine::Ref<engine::DistanceJoint> toolDistanceTargetJoint;
    engine::Ref<engine::Body> toolRB;
    engine::Vec3 pellePos{0.0f};

    // How far it has come.
    bool eventEnabled = false;       ///< Running.
    bool isPlaced = false;           ///< The truck stands on the work spot.
    bool toolStartFinished = false;  ///< The tool may be steered.
    bool isFinished = false;
    /// When digging, odd while the tool is loaded. For furniture: 0 waiting, 1 held, 2 put down.
    int eventState = 0;
    bool rockTouched = false;
    bool pelleAssigned = false;  ///< The truck holds the touch that swings the shovel at the rock.

    static void Describe(engine::Schema<CarEventTrigger>& schema);

    void StartEvent();
    void StopEvent();
    /// Marks the task as done. Stowing the tool is up to the caller.
    void FinishTask();
    /// Does at once all that is left of stowing and stopping, for a site that is about to be destroyed.
    void CompleteStop();
    void AllowLiftingTrue();
    void AllowBrakeSound();
    void IncrementEventState() { ++eventState; }
    /// When digging: the tool holds a load.
    bool IsLoaded() const { return eventState % 2 != 0; }

    void ToolStart();
    void ToolTouch(engine::Vec3 touchPos);
    void ToolRelease();
    void ToolInitiateStop();
    void ToolStop();
    void SetToolStartTrue();
    /// The left jaw mirrors the right one, which is wide open at 20 degrees and clenched at -42.
    void TurnJaws(float rightAngle, float seconds, engine::Ease ease = engine::Ease::InOutCirc);
    /// Starts `bumpFeedbackTween2`.
    void PulseDestination();
    /// Bounces an object back to `bumpStartScale`, in a share of the time that it took to swell.
    void ReturnTweenToPosition(engine::Transform* trans, float animTime) const;

    /// False while the tool only swings from the drive here, or unfolds.
    bool HasBeenTouched() const { return m_cleanFirstTouch; }

    void SetPNJCar();
    void MakePNJMove();
    void DestroyPNJCar();
    /// True at most every 0.3 s.
    bool AllowCollisionSound();
    /// The main action's sound, which the companion sometimes answers.
    void PlayHitSound(float companionDelay) const;

    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;

    /// From the companion's bed: below this height the claw keeps left of its side, and above it the claw is clear of
    /// it, so that a load that it carries past the side is over the bed.
    static constexpr engine::Vec2 kBedClearance{-2.0f, 2.5f};

private:
    static constexpr float kShovelTipped = -29.0f;
    static constexpr float kJawTime = 0.3f;

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Setting up.
    engine::Routine SetUpCR();
    void FindParts();
    void FindCompanionSlot();
    engine::Transform* FindPart(const std::string& name) const;
    /// Takes a path below `bumpTransform`; false when there is no collider there.
    bool EnableRockCollider(std::string_view path, bool isEnabled) const;
    bool BindTruck();
    void FindTools();

    // Arriving and leaving.
    void PulseOnApproach();
    void AllowDriving(bool isAllowed);
    float DistanceToPos() const;  ///< Negative while the spot is ahead.
    void DriveToSpot();
    void Park();
    void MoveSpotTo(std::string_view marker);
    bool HandOnToNextSite();
    void FreeTruck();

    // The tool.
    void HandTouchToTruck();
    void ClaimRockShovelTouch();
    void UpdateHint();
    void DeployShovel();
    void DeployClaw();
    void SteerShovel(engine::Vec2 finger);
    void SteerClaw(engine::Vec2 finger);
    void StowShovel();
    void StowClaw();
    void MoveTool(engine::Vec2 localPosition, float seconds, engine::Ease ease = engine::Ease::InOutCirc);
    void RestTool();
    void TurnTool(float angle, float seconds, engine::Ease ease = engine::Ease::InOutCirc);
    void HangClaw();

    // Pulses.
    void PulseTarget();
    void StopTargetPulse();
    void StopDestinationPulse();
    void MakeCompanionTheDestination();

    // The tasks.
    void Update_Event();
    void FinishAndStow(float delay);

    void UpdateGutter();
    void UpdateWall();
    void UpdateFurniture();
    void GrabFurniture();
    void CarryFurniture();
    void PlaceFurniture(const engine::Transform& target);
    void DropFurniture();
    void HandColorsOn();
    void UpdateRock();
    void UpdateClawDig();
    void UpdateShovelDig();
    void CountDump(engine::SceneObject* load);
    void EndDig();
    engine::SceneObject* DropClawLoad();
    engine::SceneObject* DropShovelLoad();
    void TrolleyFollowsClaw(std::optional<float> height = {});
    DynamicGroundMesh* CompanionBed() const;
    bool IsDigTask() const { return isPelleteuseCreuse || isGrueCreuse; }

    engine::Ref<FollowCameraSL> m_cameraScript;
    engine::Ref<engine::Collider> m_collider;
    engine::Ref<engine::Transform> m_toolTransform;
    engine::Ref<engine::Transform> m_additionalToolTransform;
    engine::Ref<engine::Transform> m_restToolPosTransform;
    int m_originalLayer = 0;
    ParkingApproach m_approach;
    float m_startVehicleBrake = 0.0f;
    float m_startVehicleAcceleration = 0.0f;
    float m_hintTimer = 0.0f;  ///< Seconds until the hint shows again.
    float m_colTimer = 1.0f;
    bool m_init = false;
    bool m_isBumping = false;
    /// A touch has begun on the parked site, so the finger that drove here moves no tool by accident.
    bool m_cleanFirstTouch = false;
    bool m_objectToPlaceGrabbed = false;
    bool m_rockFound = false;
};

}  // namespace SL
