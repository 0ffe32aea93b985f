/*
 * Changes how the truck, camera, gravity and sound behave while the player's truck is in a zone,
 * and puts them back afterwards. Entering leads to ChangeValues, staying reapplies some of the
 * settings, and leaving goes through ExitTrigger to ReturnToDefaults. The values to go back to are
 * saved in m_defaults when the truck and camera become known, so that must come before any change.
 * OnUpdate moves the camera by itself, steered by insideZone and m_isCameraRepositioning. A
 * finished zone has its box collider switched off and applies its values no more.
 */
#include "world/zones/GrumoTriggerBehaviour.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/constants/Layers.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/tween/Tween.h"
#include "menus/road/HelpMovementCanvas.h"
#include "sound/SoundManager.h"
#include "truck/camera/FollowCameraSL.h"
#include "truck/props/Physicstouch.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/companion/PNJManagerStonelay.h"

using namespace engine;
using SL::Managers::DataStonelay;
using SL::Managers::GaManagerStonelay;

ENGINE_TYPE(SL::GrumoTriggerBehaviour);

namespace SL {
namespace {

/// A truck that leaves this far to the right of the zone's position is done with it.
constexpr float kFinishingLead = 20.0f;
constexpr float kPropPatience = 2.0f;
constexpr float kSlowTweenDelay = 0.01f;
constexpr float kSlowResetDelay = 0.2f;
constexpr float kLoopStartSmoothing = 0.5f;
constexpr float kFollowTimeTolerance = 0.01f;

// Goes through every prop in the scene, not just those in the zone. A prop without a renderer
// cannot be placed on the screen and is left alone.
void DropPropsOnScreen() {
    for (Physicstouch* prop : FindAll<Physicstouch>()) {
        const Renderer* renderer = prop->GetInChildren<Renderer>();
        if (renderer && PW::Functions::ScreenInfo::IsInsideScreen(*renderer, true)) prop->MakeDisappearFromScreen();
    }
}

}  // namespace

void GrumoTriggerBehaviour::Describe(Schema<GrumoTriggerBehaviour>& schema) {
    using Zone = GrumoTriggerBehaviour;
    schema.Field("triggerAnalyticsEvent", &Zone::triggerAnalyticsEvent)
        .Field("exitEventOnlyIfCarIsForward", &Zone::exitEventOnlyIfCarIsForward)
        .Field("eventName", &Zone::eventName)
        .Field("changeCamValues", &Zone::changeCamValues)
        .Field("ortographicSize", &Zone::ortographicSize)
        .Field("keepWidthOnNarrowScreens", &Zone::keepWidthOnNarrowScreens)
        .Field("zoomTime", &Zone::zoomTime)
        .Field("carScreenPosAmplitude", &Zone::carScreenPosAmplitude)
        .Field("fixedScreenOffset", &Zone::fixedScreenOffset)
        .Field("changeCamToCustom", &Zone::changeCamToCustom)
        .Field("customCamPosition", &Zone::customCamPosition)
        .Field("changeYCamPos", &Zone::changeYCamPos)
        .Field("camSize", &Zone::camSize)
        .Field("camFollowTime", &Zone::camFollowTime)
        .Field("camTimeToPosition", &Zone::camTimeToPosition)
        .Field("camTimeToReturnToDefault", &Zone::camTimeToReturnToDefault)
        .Field("changeCarValues", &Zone::changeCarValues)
        .Field("allowCarMovement", &Zone::allowCarMovement)
        .Field("allowLifting", &Zone::allowLifting)
        .Field("slowCar", &Zone::slowCar)
        .Field("slowedSpeed", &Zone::slowedSpeed)
        .Field("timeToSlow", &Zone::timeToSlow)
        .Field("autoMove", &Zone::autoMove)
        .Field("accelerationTime", &Zone::accelerationTime)
        .Field("brakeTime", &Zone::brakeTime)
        .Field("changeGravity", &Zone::changeGravity)
        .Field("newGravity", &Zone::newGravity)
        .Field("setToStartGravity", &Zone::setToStartGravity)
        .Field("playSound", &Zone::playSound)
        .Field("playPNJEventSound", &Zone::playPNJEventSound)
        .Field("playOnExit", &Zone::playOnExit)
        .Field("isLoopSound", &Zone::isLoopSound)
        .Field("soundName", &Zone::soundName)
        .Field("soundValues", &Zone::soundValues)
        .Field("soundDelay", &Zone::soundDelay)
        .Field("makeScreenPhysicsTouchFallDownOnEnter", &Zone::makeScreenPhysicsTouchFallDownOnEnter)
        .Field("makeScreenPhysicsTouchFallDownInsideZone", &Zone::makeScreenPhysicsTouchFallDownInsideZone)
        .Field("zoneWithPNJ", &Zone::zoneWithPNJ)
        .Field("returnToDefaultOnExit", &Zone::returnToDefaultOnExit)
        .Field("disableOnExit", &Zone::disableOnExit)
        .Field("launchTriggerOnStart", &Zone::launchTriggerOnStart)
        .Field("hideGoForwardArrow", &Zone::hideGoForwardArrow)
        .Field("activateGroundCam", &Zone::activateGroundCam)
        .Field("activateFirstLiquidCam", &Zone::activateFirstLiquidCam)
        .Action("ExitTrigger", &Zone::ExitTrigger)
        .Action("EndManually", &Zone::EndManually);
}

void GrumoTriggerBehaviour::OnStart() {
    // An object that also carries an interactable keeps the layer it has.
    if (!Get<Interfaces::IInteractable>()) GetObject().SetLayer(Constants::Layers::GrumoTriggerLayer);
    if (auto* box = Get<BoxCollider>()) {
        box->SetEnabled(!disabledBecauseFinished);
        box->SetTrigger(true);
    }
    SaveCameraDefaults();
    DataStonelay::AddOnCarSetListener({this, &GrumoTriggerBehaviour::SetCar});
    if (launchTriggerOnStart) Launch();
}

// A null truck clears m_car and leaves the saved values as they were. The other methods test m_car
// before they use it.
void GrumoTriggerBehaviour::SetCar(WheelJointCarMovement* car) {
    m_car = car;
    if (!m_car) return;
    m_defaults.accelerationTime = m_car->accelerationTime;
    m_defaults.brakeTime = m_car->brakeTime;
    m_defaults.slowedSpeed = m_car->slowedSpeed;
    // OnStart may have run before there was a main camera, so this is a second chance to save its
    // values.
    if (!m_camera) SaveCameraDefaults();
}

void GrumoTriggerBehaviour::SaveCameraDefaults() {
    m_camera = FollowCameraSL::OnMainCamera();
    if (!m_camera) return;
    m_defaults.carScreenPosAmplitude = m_camera->carScreenPosAmplitude;
    m_defaults.followTime = m_camera->followTime;
    m_defaults.zoomTime = m_camera->zoomTime;
    m_defaults.fixedScreenOffset = m_camera->fixedScreenOffset;
}

void GrumoTriggerBehaviour::Launch() {
    Log::Info("Debug", "launching start");
    if (changeCamToCustom && m_camera && customCamPosition) {
        Log::Info("Debug", "changing custom cam");
        // The following has to stop first, or it would pull the camera away from the custom spot.
        m_camera->SetEnabled(false);
        m_camera->GetTransform().SetPosition2D(customCamPosition->Position2D());
    }
    ChangeValues();
}

void GrumoTriggerBehaviour::OnTriggerEnter(Collider& other) {
    // Props are handled before the test for the player, since they enter the zone on their own.
    if (auto* prop = other.Get<Physicstouch>(); prop && makeScreenPhysicsTouchFallDownOnEnter) {
        prop->MakeDisappearFromScreen();
    }
    if (!DataStonelay::PlayerIsCollider(other)) return;

    insideZone = true;
    // Covers a truck that the listener has not delivered to this zone.
    if (!m_car) m_car = DataStonelay::GetCar();
    if (zoneWithPNJ) m_car->digZoneWithPNJ = true;
    if (!disabledBecauseFinished) ChangeValues();
    if (activateGroundCam && m_camera) m_camera->SetGroundCams(activateFirstLiquidCam);
    BlockHint(true);
}

void GrumoTriggerBehaviour::OnTriggerStay(Collider& other) {
    if (auto* prop = other.Get<Physicstouch>(); prop && makeScreenPhysicsTouchFallDownInsideZone) {
        // One timer serves all props, and the call for each of them adds to it. The prop whose
        // call takes it past two seconds disappears, and the count starts again for the rest.
        m_propTimer += Time::Delta();
        if (m_propTimer > kPropPatience) {
            prop->MakeDisappearFromScreen();
            m_propTimer = 0.0f;
        }
    }
    if (disabledBecauseFinished || !m_car || !DataStonelay::PlayerIsCollider(other)) return;

    // Set again on each call, so the zone counts as occupied even if ExitTrigger was called while
    // the truck was still inside.
    insideZone = true;
    if (changeGravity) ChangeGravity();
    if (changeCarValues) HoldCar();
}

void GrumoTriggerBehaviour::OnTriggerExit(Collider& other) {
    // Without returnToDefaultOnExit, driving out changes nothing and insideZone stays set; only a
    // direct ExitTrigger or EndManually ends such a zone.
    if (!returnToDefaultOnExit || disabledBecauseFinished || !DataStonelay::PlayerIsCollider(other)) return;
    // For a zone at x = 100 with disableOnExit, a truck that leaves at 115 has a lead of 15 and
    // can come back to an active zone. One that leaves at 125 finishes it.
    ExitTrigger(!disableOnExit || CarLead() <= kFinishingLead);
}

void GrumoTriggerBehaviour::ExitTrigger(bool stayActiveAfterExit) {
    // Cleared first, because OnUpdate and the delayed ResetSlowCar use it to tell whether the
    // truck has gone.
    insideZone = false;
    m_propTimer = 0.0f;
    if (zoneWithPNJ && returnToDefaultOnExit && m_car) m_car->digZoneWithPNJ = false;
    ReturnToDefaults();
    if (activateGroundCam && m_camera) m_camera->SetGroundCams(false);
    BlockHint(false);
    if (!stayActiveAfterExit) Finish();
}

void GrumoTriggerBehaviour::EndManually() {
    // Lets EndAnalyticsEvent close the event even if the truck is not ahead of the zone, as when a
    // breaking rock ends the zone.
    triggeredManually = true;
    ExitTrigger(false);
}

void GrumoTriggerBehaviour::Finish() {
    // Set before the box goes off, so that OnTriggerExit ignores any exit reported because of it.
    disabledBecauseFinished = true;
    if (auto* box = Get<BoxCollider>()) box->SetEnabled(false);
}

// Without a truck the lead is 0, which counts neither as forward nor as finishing.
float GrumoTriggerBehaviour::CarLead() const {
    return m_car ? m_car->GetTransform().Position().x - GetTransform().Position().x : 0.0f;
}

void GrumoTriggerBehaviour::BlockHint(bool isBlocked) {
    auto* hint = hideGoForwardArrow ? FindFirst<HelpMovementCanvas>() : nullptr;
    if (!hint) return;
    hint->BlockArrow(isBlocked);
    if (!isBlocked) hint->ShowArrow();
}

void GrumoTriggerBehaviour::ChangeValues() {
    if (triggerAnalyticsEvent) GaManagerStonelay::StartEventInRoad(eventName, true);
    if (playSound && !playOnExit) StartSound();
    if (changeCarValues && m_car) ChangeCar();
    if (m_camera) ChangeCamera();
    if (changeGravity && m_car) ChangeGravity();
    if (makeScreenPhysicsTouchFallDownOnEnter) DropPropsOnScreen();
}

// The analytics event and the sound end in any case; only the truck, the camera and gravity depend
// on returnToDefaultOnExit.
void GrumoTriggerBehaviour::ReturnToDefaults() {
    if (triggerAnalyticsEvent) EndAnalyticsEvent();
    if (returnToDefaultOnExit) {
        if (changeCarValues && m_car) RestoreCar();
        if (m_camera) RestoreCamera();
        if (changeGravity && m_car) m_car->ChangeGravity(m_car->startingGravity);
    }
    if (playSound) EndSound();
}

void GrumoTriggerBehaviour::EndAnalyticsEvent() {
    // A truck that backs out to the left leaves the event open, so that it can still be ended on a
    // later pass to the right.
    if (exitEventOnlyIfCarIsForward && CarLead() <= 0.0f && !triggeredManually) return;
    GaManagerStonelay::EndEventInRoad(eventName, true);
    triggeredManually = false;
}

void GrumoTriggerBehaviour::StartSound() {
    // soundValues packs three settings into one vector.
    const float volume = soundValues.x, pitch = soundValues.y, fadeTime = soundValues.z;
    if (playPNJEventSound) {
        const PNJ_Stonelay* companion = PNJManagerStonelay::CurrentInfo();
        if (companion) PW::SoundManager::PlaySound(companion->onEventActionSound)->SetPitch(pitch).SetVolume(volume);
    } else if (isLoopSound) {
        // A loop from an earlier entry is stopped first, or its handle would be overwritten while
        // it still played.
        PW::SoundManager::StopLoopSound(m_loopSound);
        m_loopSound = PW::SoundManager::PlayLoopSound(soundName, volume, pitch, kLoopStartSmoothing);
        m_loopSound->SetTargetValues(volume, pitch, fadeTime);
    } else {
        After(soundDelay, &GrumoTriggerBehaviour::PlaySoundWithDelay);
    }
}

void GrumoTriggerBehaviour::PlaySoundWithDelay() {
    PW::SoundManager::PlaySound(soundName)->SetPitch(soundValues.y).SetVolume(soundValues.x);
}

void GrumoTriggerBehaviour::EndSound() {
    if (playOnExit) PlaySoundWithDelay();
    // The handle is forgotten as it is handed over, so a second exit does not stop the same loop
    // again.
    PW::SoundManager::StopLoopSound(std::exchange(m_loopSound, nullptr), true, soundValues.z);
}

void GrumoTriggerBehaviour::ChangeCar() {
    m_car->accelerationTime = accelerationTime;
    m_car->brakeTime = brakeTime;
    if (m_car->carMove) m_car->carMove->allowCarMovement = allowCarMovement;
    m_car->allowLifting = allowLifting;
    m_car->autoMove = autoMove;
    m_car->isSlowed = slowCar;
    // The slowed speed glides from its present value, while the settings above take effect at
    // once.
    TweenSlowedSpeed(slowedSpeed);
}

/// Undoes what others may have changed since the truck came in.
void GrumoTriggerBehaviour::HoldCar() {
    if (slowCar) m_car->isSlowed = true;
    // This can only give lifting back, never take it away: if the truck may lift at the moment,
    // the zone's value is not applied again.
    if (!m_car->allowLifting) m_car->allowLifting = allowLifting;
    if (allowCarMovement) return;
    if (m_car->carMove) m_car->carMove->allowCarMovement = false;
    // Blocking input alone would leave the last direction in place, so that is cleared as well.
    m_car->moveDir = 0.0f;
}

// Acceleration and braking go back to the saved values, but movement, lifting and autoMove are set
// to fixed ones, whatever they were before the zone.
void GrumoTriggerBehaviour::RestoreCar() {
    m_car->accelerationTime = m_defaults.accelerationTime;
    m_car->brakeTime = m_defaults.brakeTime;
    if (m_car->carMove) m_car->carMove->allowCarMovement = true;
    m_car->allowLifting = true;
    m_car->autoMove = false;
    // isSlowed stays on while the factor climbs to 1, so the truck gathers speed gradually. With a
    // zone speed of 0.3 it goes from 0.3 to 1 over timeToSlow, and ResetSlowCar follows 0.2 s
    // later.
    TweenSlowedSpeed(1.0f, {this, [this] { After(kSlowResetDelay, &GrumoTriggerBehaviour::ResetSlowCar); }});
}

// Needs m_car, as the starting value is read at once. The setter keeps its own reference and tests
// it on each step, since the truck may disappear during the tween.
void GrumoTriggerBehaviour::TweenSlowedSpeed(float speed, Callback<> onComplete) {
    const auto set = [car = m_car](float value) {
        if (car) car->slowedSpeed = value;
    };
    TweenHandle tween = Tweens::Value(this, m_car->slowedSpeed, speed, timeToSlow, set);
    PW::Tween::Launch(tween.SetEase(Ease::InOutSine).SetDelay(kSlowTweenDelay), std::move(onComplete));
}

void GrumoTriggerBehaviour::ResetSlowCar() {
    // If the truck came back during the delay, the zone's slowing is in force again and must not
    // be undone.
    if (!m_car || insideZone) return;
    m_car->isSlowed = false;
    m_car->slowedSpeed = m_defaults.slowedSpeed;  // Left at full speed, no mud would slow the truck again.
}

void GrumoTriggerBehaviour::ChangeGravity() {
    m_car->ChangeGravity(setToStartGravity ? m_car->startingGravity : newGravity);
}

// The two camera modes exclude each other, and changeCamValues wins if both are set. In the custom
// mode the follow script is switched off and GlideCameraToCustom takes over from OnUpdate.
void GrumoTriggerBehaviour::ChangeCamera() {
    if (changeCamValues) {
        m_camera->useCustomCamAmplitude = true;
        m_camera->carScreenPosAmplitude = carScreenPosAmplitude;
        m_camera->fixedScreenOffset = fixedScreenOffset;
        m_camera->zoomTime = zoomTime;
        m_camera->customCamSize = ortographicSize;
        m_camera->customCamKeepsWidth = keepWidthOnNarrowScreens;
    } else if (changeCamToCustom && customCamPosition) {
        m_camera->SetEnabled(false);
        m_isCameraRepositioning = true;
    }
}

void GrumoTriggerBehaviour::RestoreCamera() {
    if (changeCamValues) {
        m_camera->useCustomCamAmplitude = false;
        m_camera->zoomTime = m_defaults.zoomTime;
    } else if (changeCamToCustom) {
        m_camera->SetEnabled(true);
        // The camera takes up the truck again with the zone's follow time, which
        // EaseFollowTimeBack then brings to the saved one. That avoids a sudden change of pace.
        m_camera->followTime = camFollowTime;
    } else {
        // Neither mode was on, so the zone changed nothing here that would need to be put back.
        return;
    }
    m_camera->carScreenPosAmplitude = m_defaults.carScreenPosAmplitude;
    m_camera->fixedScreenOffset = m_defaults.fixedScreenOffset;
}

void GrumoTriggerBehaviour::OnUpdate() {
    if (!m_car || !m_camera) return;
    if (insideZone) {
        // The glide runs only while the follow script is off; otherwise both would move the
        // camera.
        if (changeCamToCustom && customCamPosition && !m_camera->IsEnabled()) GlideCameraToCustom();
    } else if (m_isCameraRepositioning) {
        EaseFollowTimeBack();
    }
}

void GrumoTriggerBehaviour::GlideCameraToCustom() {
    Transform& view = m_camera->GetTransform();
    const Vec3 from = view.Position();
    const Vec3 spot = customCamPosition->Position();
    // Depth is always kept, and height too unless changeYCamPos is set.
    const Vec3 to(spot.x, changeYCamPos ? spot.y : from.y, from.z);
    // The velocity members carry the motion from one frame to the next, which SmoothDamp needs for
    // a smooth approach.
    view.SetPosition(SmoothDamp(from, to, m_positionVelocity, camTimeToPosition, Time::Delta()));
    if (auto* lens = m_camera->Get<Camera>()) {
        lens->size = SmoothDamp(lens->size, camSize, m_sizeVelocity, camTimeToPosition, Time::Delta());
    }
}

void GrumoTriggerBehaviour::EaseFollowTimeBack() {
    float& followTime = m_camera->followTime;
    followTime = SmoothDamp(followTime, m_defaults.followTime, m_sizeVelocity, camTimeToReturnToDefault, Time::Delta());
    // The easing only creeps towards its goal, so it is cut short when close. With a saved value
    // of 0.3, a follow time of 0.309 is set to exactly 0.3, and clearing the flag stops further
    // calls from OnUpdate.
    if (std::abs(followTime - m_defaults.followTime) > kFollowTimeTolerance) return;
    followTime = m_defaults.followTime;
    m_isCameraRepositioning = false;
}

}  // namespace SL
