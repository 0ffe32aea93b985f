// A work site's life: setting up, taking the truck over, parking it and handing it back.

#include "world/sites/CarEventTrigger.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/physics/Collision.h"
#include "framework/constants/Layers.h"
#include "framework/tween/Tween.h"
#include "menus/road/GarageUIButton.h"
#include "sound/SoundManager.h"
#include "truck/camera/FollowCameraSL.h"
#include "truck/props/Physicstouch.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/touch/TouchManagerSL.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/companion/GeneratePNJ.h"
#include "world/companion/PNJManagerStonelay.h"
#include "world/companion/PNJMoveTrigger.h"
#include "world/sites/MultistateObject.h"

using namespace engine;
using PW::SoundManager;
using SL::Managers::GaManagerStonelay;

ENGINE_TYPE(SL::CarEventTrigger);

namespace SL {
namespace {

// Driving to the work spot.
constexpr float kParkingTolerance = 1.0f;
/// The motors follow the approach closely, or the truck would reach the spot at half speed and stop with a jolt.
constexpr float kApproachResponseTime = 0.3f;
constexpr float kApproachBrakeTime = 0.01f;
constexpr float kEngineFadeTime = 1.0f;
constexpr float kBrakeSoundRest = 2.0f;

// Pulses.
constexpr float kNoticeDistance = 100.0f;
constexpr float kApproachPulse = 1.1f;
constexpr float kPulseTime = 0.5f;
constexpr float kSettleTime = 0.3f;

// The companion.
constexpr float kCompanionHeadStart = 0.8f;
constexpr float kCompanionGetawayDrive = 3.0f;
constexpr float kCompanionGetawayTime = 3.0f;
constexpr float kCompanionAnswerDelay = 0.8f;
constexpr float kCompanionAnswerChance = 0.4f;

constexpr float kCollisionSoundRest = 0.3f;

// The swollen size comes from the scale passed in, not from the current one, so repeated pulses do
// not add up. A start scale of (2, 2, 1) with a force of 1.1 swells to (2.2, 2.2, 1).
TweenHandle Pulse(Transform* target, Vec3 startScale, float force) {
    const Vec3 swollen = startScale * Vec3(force, force, 1.0f);
    return PW::Tween::LaunchScale(target, swollen, kPulseTime).SetEase(Ease::InOutCirc).SetPingPong();
}

/// The new scale tween replaces the pulse.
void Settle(const TweenHandle& pulse, Transform* target, Vec3 startScale) {
    // Without an earlier pulse there is nothing to undo, and the target is left alone.
    if (pulse) PW::Tween::LaunchScale(target, startScale, kSettleTime).SetEase(Ease::OutBounce);
}

void AllowTakingProps(bool isAllowed) {
    if (auto* touches = Managers::TouchManagerSL::Instance()) touches->allowToTakeObjects = isAllowed;
}

// A null top gives null, so a missing parent or grandparent can be passed straight in.
template <class T>
T* FindBelow(const Transform* top) {
    return top ? top->GetInChildren<T>() : nullptr;
}

Transform* Grandparent(const Transform& transform) {
    return transform.Parent() ? transform.Parent()->Parent() : nullptr;
}

}  // namespace

void CarEventTrigger::Describe(Schema<CarEventTrigger>& schema) {
    using Site = CarEventTrigger;
    schema.Field("isPelleteuseReparerTuyau", &Site::isPelleteuseReparerTuyau)
        .Field("isPelleteuseCasserRocher", &Site::isPelleteuseCasserRocher)
        .Field("isPelleteuseCreuse", &Site::isPelleteuseCreuse)
        .Field("isGrueCasserMur", &Site::isGrueCasserMur)
        .Field("isGruePlacerMeuble", &Site::isGruePlacerMeuble)
        .Field("isGrueCreuse", &Site::isGrueCreuse)
        .Field("isForreuseCasserRocher", &Site::isForreuseCasserRocher);
    schema.Field("eventName", &Site::eventName)
        .Field("isLaunchAutomatic", &Site::isLaunchAutomatic)
        .Field("targetSpeedToPlace", &Site::targetSpeedToPlace)
        .Field("screenZoom", &Site::screenZoom)
        .Field("screenPosTransform", &Site::screenPosTransform)
        .Field("mainActionRandomSounds", &Site::mainActionRandomSounds)
        .Field("hint", &Site::hint)
        .Field("onTaskDone", &Site::onTaskDone)
        .Field("delayBeforeStop", &Site::delayBeforeStop)
        .Field("goToNextEventWhenFinish", &Site::goToNextEventWhenFinish);
    schema.Field("pnjGenerator", &Site::pnjGenerator)
        .Field("assignGeneratorOnStart", &Site::assignGeneratorOnStart)
        .Field("pnjCar", &Site::pnjCar)
        .Field("triggerMoveOnEventFinish", &Site::triggerMoveOnEventFinish)
        .Field("playSoundOnEventFinished", &Site::playSoundOnEventFinished)
        .Field("soundExitName", &Site::soundExitName);
    schema.Field("minClampYPelPos", &Site::minClampYPelPos)
        .Field("carYPosFromPel", &Site::carYPosFromPel)
        .Field("xMinPelPos", &Site::xMinPelPos)
        .Field("xMiddlePelPos", &Site::xMiddlePelPos)
        .Field("xMaxPelPos", &Site::xMaxPelPos);
    schema.Field("goutiere2", &Site::goutiere2)
        .Field("objectToPlace", &Site::objectToPlace)
        .Field("objectToChange", &Site::objectToChange)
        .Field("bumpTransform", &Site::bumpTransform)
        .Field("bumpFeedbackTransform", &Site::bumpFeedbackTransform)
        .Field("bumpFeedbackTransform2", &Site::bumpFeedbackTransform2)
        .Field("bumpFeedbackForce", &Site::bumpFeedbackForce)
        .Field("carScript", &Site::carScript);
    schema.Action("StartEvent", &Site::StartEvent)
        .Action("ToolStart", &Site::ToolStart)
        .Action("ToolInitiateStop", &Site::ToolInitiateStop)
        .Action("MakePNJMove", &Site::MakePNJMove);
}

void CarEventTrigger::OnStart() {
    Start(SetUpCR());
}

// The site's own parts are found at once, but the truck is known only when the camera has a
// target. OnUpdate does nothing until BindTruck has succeeded and m_init is true.
Routine CarEventTrigger::SetUpCR() {
    m_cameraScript = FollowCameraSL::OnMainCamera();
    if (!m_cameraScript) Log::Error("Could not assign camera");
    FindParts();
    FindCompanionSlot();

    // Until it runs, a finger on it drives the truck.
    m_originalLayer = GetObject().Layer();
    // The original layer has to be saved before this line, because OnTriggerEnter restores it when
    // the truck arrives.
    GetObject().SetLayer(Constants::Layers::Ignore_Raycast);
    isInteractable = false;

    co_await Until([this] {
        // The camera may appear later than the site, so the wait looks for it again.
        if (!m_cameraScript) m_cameraScript = FollowCameraSL::OnMainCamera();
        return m_cameraScript && m_cameraScript->target;
    });
    co_await NextFrame();
    m_init = BindTruck();
}

void CarEventTrigger::FindParts() {
    m_collider = Get<Collider>();
    carPosTransform = GetTransform().Find("CarPosTransform");
    rock = GetInChildren<MultistateObject>();
    if (!objectToPlace) objectToPlace = FindPart("ObjectToPlace");
    if (!goutiere2) goutiere2 = FindPart("Goutiere2");

    if (!bumpTransform) bumpTransform = &GetTransform();
    // The rest scales are read before any pulse runs. Read later, they could catch a swollen size,
    // and the object would settle at that.
    bumpStartScale = bumpTransform->LocalScale();
    if (bumpFeedbackTransform) bumpFeedbackStartScale = bumpFeedbackTransform->LocalScale();
    if (bumpFeedbackTransform2) bumpFeedbackStartScale2 = bumpFeedbackTransform2->LocalScale();
    // This must come after bumpTransform has its default, since the path is searched below it. The
    // trigger stays off until the truck enters the site.
    if (isForreuseCasserRocher) EnableRockCollider("Rocktobreak/Trigger", false);
}

// A direct child wins over one below "BumpObject". For "Goutiere2" the second try is
// "BumpObject/Goutiere2".
Transform* CarEventTrigger::FindPart(const std::string& name) const {
    Transform* part = GetTransform().Find(name);
    return part ? part : GetTransform().Find("BumpObject/" + name);
}

// The result tells whether the collider was found, not whether it is enabled now.
bool CarEventTrigger::EnableRockCollider(std::string_view path, bool isEnabled) const {
    const Transform* part = bumpTransform ? bumpTransform->Find(path) : nullptr;
    Collider* collider = part ? part->Get<Collider>() : nullptr;
    if (collider) collider->SetEnabled(isEnabled);
    return collider != nullptr;
}

void CarEventTrigger::FindCompanionSlot() {
    if (!pnjGenerator) pnjGenerator = FindBelow<GeneratePNJ>(GetTransform().Parent());
    // This search replaces a generator that was assigned or found above, even if it finds none. It
    // looks below the grandparent first, then below the root.
    if (assignGeneratorOnStart) {
        pnjGenerator = FindBelow<GeneratePNJ>(Grandparent(GetTransform()));
        if (!pnjGenerator) pnjGenerator = FindBelow<GeneratePNJ>(&GetTransform().Root());
        if (!pnjGenerator) Log::Warning("pnj generator not found in object: {}", Name());
    }
    // The companion may be created before or after this point, and the callback serves both cases.
    // FreeTruck tries once more if pnjCar is still empty.
    if (pnjGenerator) pnjGenerator->AddOnGeneratedActionOrCallIfAlreadyGenerated({this, &CarEventTrigger::SetPNJCar});
}

bool CarEventTrigger::BindTruck() {
    if (!carScript && m_cameraScript && m_cameraScript->target) {
        carScript = m_cameraScript->target->Get<WheelJointCarMovement>();
    }
    if (!carScript) {
        Log::Error("Could not retrieve car");
        return false;
    }
    // DriveToSpot overwrites both times during the approach and StopEvent puts these copies back,
    // so they must be read while the truck still has its own values.
    m_startVehicleBrake = carScript->startBreakTime;
    m_startVehicleAcceleration = carScript->accelerationTime;
    FindTools();
    return true;
}

void CarEventTrigger::OnUpdate() {
    if (!m_init) return;
    // If the truck is lost, it is looked up again through the camera's target. The rest of the
    // frame is skipped, because the steps below use carScript without a test.
    if (!carScript) {
        Log::Error("Car behaviour not assigned for {}", Name());
        m_init = BindTruck();
        return;
    }
    UpdateHint();
    if (isFinished) {
        if (m_collider) m_collider->SetEnabled(false);
        return;
    }
    if (!isLaunchAutomatic) PulseOnApproach();
    // Once a stop is scheduled the task no longer advances, and the truck is not driven, during
    // the delay.
    if (!eventEnabled || IsCallPending(&CarEventTrigger::StopEvent)) return;
    if (!isPlaced && carPosTransform) DriveToSpot();
    ClaimRockShovelTouch();
    Update_Event();
}

// Work is done only when the state changes. If the distance falls from 120 to 90, the truck is
// slowed and the pulse starts; at 85 in the next frame nothing happens. Starting the event makes
// isNoticed false, which ends both.
void CarEventTrigger::PulseOnApproach() {
    const float distance = std::abs(carScript->GetTransform().Position().x - GetTransform().Position().x);
    const bool isNoticed = !eventEnabled && distance < kNoticeDistance;
    if (std::exchange(m_isBumping, isNoticed) == isNoticed) return;
    carScript->isSlowedForEventExposure = isNoticed;
    if (isNoticed) {
        bumpEventTween = Pulse(bumpTransform, bumpStartScale, kApproachPulse);
    } else {
        ReturnTweenToPosition(bumpTransform, 2.0f * kPulseTime);
    }
}

// PulseOnApproach passes the full swing of 1.0 second, so the return takes 0.3 seconds. The scale
// is that of bumpTransform, so other transforms do not belong here.
void CarEventTrigger::ReturnTweenToPosition(Transform* trans, float animTime) const {
    constexpr float kShareOfSwelling = 0.3f;
    PW::Tween::LaunchScale(trans, bumpStartScale, animTime * kShareOfSwelling).SetEase(Ease::OutBounce);
}

void CarEventTrigger::OnTriggerEnter(Collider& other) {
    // Sites that are not automatic ignore the trigger and wait for a call to StartEvent. The test
    // of eventEnabled keeps further colliders of the same truck from starting the site again.
    if (!carScript || isFinished || !isLaunchAutomatic || eventEnabled) return;
    if (!other.GetTransform().IsWithin(carScript->GetTransform())) return;
    // Wheels meet only the waiting layer, so they seem to arrive whenever the site goes back to it.
    if (other.Layer() == Constants::Layers::Onlygroundcollide) return;

    for (Physicstouch* prop : FindAll<Physicstouch>()) {
        if (prop->hasBeenActivated) prop->MakeDisappearFromScreen();
    }
    GetObject().SetLayer(m_originalLayer);
    carScript->allowLifting = false;
    AllowDriving(false);
    carScript->toolInfo = Interfaces::BVTouchInfo::GetCurrentInfo(this);
    // The distance and drive at the moment of entry are kept as the start of the approach.
    // DriveToSpot later passes each new distance to this record, so it must be filled before the
    // event is enabled.
    m_approach = {DistanceToPos(), std::abs(carScript->moveDir)};
    if (isForreuseCasserRocher) EnableRockCollider("Rocktobreak/Trigger", true);
    StartEvent();
}

void CarEventTrigger::StartEvent() {
    // A repeated call has no effect, so the start is reported once for each run.
    if (eventEnabled || !carScript) return;
    GaManagerStonelay::StartEventInRoad(eventName, true);
    AllowTakingProps(false);
    // CompleteStop compares this pointer to learn whether the truck is still held by this site.
    carScript->currentEvent = this;
    eventEnabled = isInteractable = true;
    if (auto* garageButton = FindFirst<GarageUIButton>()) garageButton->HideButton();
}

// The caller must have checked carScript. A truck without carMove is left as it is.
void CarEventTrigger::AllowDriving(bool isAllowed) {
    if (carScript->carMove) carScript->carMove->allowCarMovement = isAllowed;
}

// The sign tells the side: a truck at 40 with its spot at 55 gives -15. Without a spot the result
// is 0.
float CarEventTrigger::DistanceToPos() const {
    return carPosTransform ? carScript->GetTransform().Position().x - carPosTransform->Position().x : 0.0f;
}

// OnUpdate calls this each frame until the truck is parked. A distance of -0.8 counts as arrived,
// but a truck in the air there is not parked until it touches the ground.
void CarEventTrigger::DriveToSpot() {
    carScript->brakeTime = kApproachBrakeTime;
    carScript->accelerationTime = kApproachResponseTime;
    const float distance = DistanceToPos();
    if (std::abs(distance) <= kParkingTolerance) {
        if (carScript->isGrounded) Park();
        return;
    }
    carScript->SetAutomaticDrive(true, m_approach.DriveAt(distance, targetSpeedToPlace));
}

// Automatic drive ends before the truck is stopped dead, so the motor has no drive left to follow.
// The brake time of zero lasts through the work, until StopEvent restores the saved one.
void CarEventTrigger::Park() {
    WheelJointCarMovement& truck = *carScript;
    truck.brakeTime = 0.0f;
    truck.SetAutomaticDrive(false, 0.0f);
    truck.StopDead();
    Log::Info("Player", "Final position distance to perfect placement: {}", DistanceToPos());
    SoundManager::PlayRandomSound(truck.brakeSounds);
    if (truck.motorLoopSound) truck.motorLoopSound->SetTargetValues(0.0f, truck.minPitch, kEngineFadeTime);
    // The brake sound was just played by hand. The truck's own brake sounds stay off until
    // AllowBrakeSound runs, two seconds after StopEvent.
    truck.playBrakeSounds = false;
    // This ends the calls to DriveToSpot, which would otherwise switch automatic drive on again.
    isPlaced = true;
    ToolStart();
}

// isPlaced does not change here, so a parked truck heads for the new spot only after that flag is
// cleared.
void CarEventTrigger::MoveSpotTo(std::string_view marker) {
    const Transform* spot = GetTransform().Find(marker);
    if (spot && carPosTransform) carPosTransform->SetPosition(spot->Position());
}

void CarEventTrigger::StopEvent() {
    if (!eventEnabled || !carScript) return;
    GaManagerStonelay::EndEventInRoad(eventName, true);
    if (carScript->carMove) carScript->carMove->carBrake = false;
    carScript->brakeTime = m_startVehicleBrake;
    carScript->accelerationTime = m_startVehicleAcceleration;
    isPlaced = false;
    // If the next site takes over, FreeTruck is skipped and the player does not get the controls
    // back in between.
    if (!goToNextEventWhenFinish || !HandOnToNextSite()) FreeTruck();
    After(kBrakeSoundRest, &CarEventTrigger::AllowBrakeSound);
}

// The next site is the following sibling. If it has no collider the result is false, and StopEvent
// frees the truck instead.
bool CarEventTrigger::HandOnToNextSite() {
    const Transform* parent = GetTransform().Parent();
    const Transform* next = parent ? parent->Child(GetTransform().SiblingIndex() + 1) : nullptr;
    Collider* trigger = next ? next->Get<Collider>() : nullptr;
    if (trigger) trigger->SetEnabled(true);
    return trigger != nullptr;
}

// This undoes what OnTriggerEnter and StartEvent set up: layer, driving, props and garage button.
// Only StopEvent calls it, after checking carScript.
void CarEventTrigger::FreeTruck() {
    eventEnabled = isInteractable = toolStartFinished = m_cleanFirstTouch = false;
    GetObject().SetLayer(Constants::Layers::Ignore_Raycast);
    carScript->currentEvent = nullptr;
    carScript->isSlowedForEventExposure = false;
    AllowDriving(true);
    AllowTakingProps(true);
    if (auto* garageButton = FindFirst<GarageUIButton>()) garageButton->ShowButton();

    if (!pnjCar) SetPNJCar();
    if (pnjCar && triggerMoveOnEventFinish && !IsDigTask()) MakePNJMove();
}

// Ends the site at once instead of after its delays. The tool stops first, while the event still
// holds the truck. A truck held by another site keeps its event.
void CarEventTrigger::CompleteStop() {
    if (!carScript) return;
    if (carScript->currentEvent == this) {
        if (carScript->isUsingTool) ToolStop();
        StopEvent();
    }
    // Cancelling these two calls without running them would leave the truck unable to lift or
    // without brake sounds. StopEvent has just scheduled the second one, so it runs here without
    // its two-second wait.
    if (IsCallPending(&CarEventTrigger::AllowLiftingTrue)) AllowLiftingTrue();
    if (IsCallPending(&CarEventTrigger::AllowBrakeSound)) AllowBrakeSound();
    CancelCalls();
}

void CarEventTrigger::AllowLiftingTrue() {
    if (carScript) carScript->allowLifting = true;
}

void CarEventTrigger::AllowBrakeSound() {
    if (carScript) carScript->playBrakeSounds = true;
}

// Until the generator has a companion, pnjCar keeps its present value.
void CarEventTrigger::SetPNJCar() {
    if (pnjGenerator && pnjGenerator->generatedPNJ) pnjCar = &pnjGenerator->generatedPNJ->GetTransform();
}

void CarEventTrigger::MakePNJMove() {
    if (!pnjCar) return Log::Warning("PnjCar is null, cannot move it");
    if (playSoundOnEventFinished) SoundManager::PlaySound(soundExitName);
    // This replaces the delay set by the designer.
    delayBeforeStop = kCompanionHeadStart;
    // A departure trigger below the companion's grandparent takes over completely. Without one,
    // the companion drives off by itself at 3.0 and is destroyed after three seconds.
    if (auto* departure = FindBelow<PNJMoveTrigger>(Grandparent(*pnjCar))) return departure->TriggerMove();
    if (auto* companion = pnjCar->Get<WheelJointCarMovement>()) companion->moveDir = kCompanionGetawayDrive;
    After(kCompanionGetawayTime, &CarEventTrigger::DestroyPNJCar);
}

void CarEventTrigger::DestroyPNJCar() {
    DestroyObject(pnjCar);
}

void CarEventTrigger::PulseTarget() {
    bumpFeedbackTween = Pulse(bumpFeedbackTransform, bumpFeedbackStartScale, bumpFeedbackForce);
}

void CarEventTrigger::StopTargetPulse() {
    Settle(bumpFeedbackTween, bumpFeedbackTransform, bumpFeedbackStartScale);
}

void CarEventTrigger::PulseDestination() {
    bumpFeedbackTween2 = Pulse(bumpFeedbackTransform2, bumpFeedbackStartScale2, bumpFeedbackForce);
}

void CarEventTrigger::StopDestinationPulse() {
    Settle(bumpFeedbackTween2, bumpFeedbackTransform2, bumpFeedbackStartScale2);
}

// The rest scale has to change together with the transform, or StopDestinationPulse would settle
// the companion at the size of the former destination.
void CarEventTrigger::MakeCompanionTheDestination() {
    bumpFeedbackTransform2 = pnjCar;
    if (pnjCar) bumpFeedbackStartScale2 = pnjCar->LocalScale();
}

// Only wall-breaking sites react, and only to objects on this one layer.
void CarEventTrigger::OnCollisionEnter(const Collision& collision) {
    if (isGrueCasserMur && collision.other.Layer() == Constants::Layers::NoCarCol) PlayHitSound(kCompanionAnswerDelay);
}

// Only a granted sound resets the timer. Refused hits leave it alone, so a quick series of them
// cannot put off the next sound.
bool CarEventTrigger::AllowCollisionSound() {
    if (m_colTimer <= kCollisionSoundRest) return false;
    m_colTimer = 0.0f;
    return true;
}

void CarEventTrigger::PlayHitSound(float companionDelay) const {
    SoundManager::PlayRandomSound(mainActionRandomSounds);
    const PNJ_Stonelay* companion = PNJManagerStonelay::CurrentInfo();
    // On average the companion answers four hits in ten, after the delay that the caller chose.
    if (companion && Random::Value() < kCompanionAnswerChance) {
        SoundManager::PlaySoundWithDelay(companion->onEventActionSound, companionDelay);
    }
}

}  // namespace SL
