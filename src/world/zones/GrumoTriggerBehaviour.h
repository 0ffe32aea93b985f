#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "sound/ISoundLoader.h"
#include "sound/SMSound.h"
#include "sound/SoundName.h"

namespace SL {

class FollowCameraSL;
class WheelJointCarMovement;

/// A box along the road that changes the truck, the camera or the sound while the player's truck is inside. Each
/// group of fields takes effect only with the flag that leads it.
class GrumoTriggerBehaviour : public engine::Component, public ISoundLoader {
public:
    bool triggerAnalyticsEvent = false;
    bool exitEventOnlyIfCarIsForward = false;  ///< Backing out leaves the event running.
    std::string eventName;

    // The follow camera's framing.
    bool changeCamValues = false;
    float ortographicSize = 20.0f;  ///< Authored for 16:9.
    /// On a screen narrower than 16:9, whether the view keeps the width of that size or its height.
    bool keepWidthOnNarrowScreens = true;
    float zoomTime = 1.0f;
    float carScreenPosAmplitude = 0.85f;
    engine::Vec3 fixedScreenOffset{0.5f, 0.13f, 0.0f};

    // A fixed view in place of the follow camera.
    bool changeCamToCustom = false;
    engine::Ref<engine::Transform> customCamPosition;
    bool changeYCamPos = false;
    float camSize = 20.7f;
    float camFollowTime = 1.0f;  ///< How lazily the camera takes up the truck again.
    float camTimeToPosition = 1.0f;
    float camTimeToReturnToDefault = 1.0f;

    bool changeCarValues = false;
    bool allowCarMovement = true;
    bool allowLifting = true;
    bool slowCar = false;
    float slowedSpeed = 0.3f;
    float timeToSlow = 1.0f;
    bool autoMove = false;
    float accelerationTime = 1.0f;
    float brakeTime = 0.7f;

    bool changeGravity = false;
    float newGravity = 3.0f;
    bool setToStartGravity = false;

    bool playSound = false;
    bool playPNJEventSound = false;
    bool playOnExit = false;
    bool isLoopSound = false;
    SoundName soundName;
    engine::Vec3 soundValues{1.0f, 1.0f, 0.5f};  ///< Volume, pitch and fade time.
    float soundDelay = 0.0f;

    bool makeScreenPhysicsTouchFallDownOnEnter = false;
    bool makeScreenPhysicsTouchFallDownInsideZone = false;

    bool zoneWithPNJ = false;
    bool returnToDefaultOnExit = true;
    bool disableOnExit = true;  ///< Once the truck has left it well behind.
    bool launchTriggerOnStart = false;
    bool hideGoForwardArrow = false;
    bool activateGroundCam = false;
    bool activateFirstLiquidCam = false;

    /// Its event ends at the next exit, wherever the truck is.
    bool triggeredManually = false;
    bool disabledBecauseFinished = false;
    bool insideZone = false;

    static void Describe(engine::Schema<GrumoTriggerBehaviour>& schema);

    /// Ends the zone's effects now; unless it stays active, for good.
    void ExitTrigger(bool stayActiveAfterExit);
    /// For whoever has done the zone's job: ends it for good, wherever the truck is.
    void EndManually();
    void ChangeValues();
    void ReturnToDefaults();
    /// Plays `soundName` once, now that its delay is over.
    void PlaySoundWithDelay();
    void ResetSlowCar();

private:
    /// What the truck and the camera had before the zone changed it.
    struct Defaults {
        float accelerationTime = 1.0f;
        float brakeTime = 0.7f;
        float slowedSpeed = 0.3f;
        float carScreenPosAmplitude = 0.85f;
        float followTime = 0.5f;
        float zoomTime = 1.0f;
        engine::Vec3 fixedScreenOffset{0.5f, 0.13f, 0.0f};
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetCar(WheelJointCarMovement* car);
    void SaveCameraDefaults();
    void Launch();
    void Finish();
    float CarLead() const;
    void BlockHint(bool isBlocked);

    void StartSound();

    void EndSound();
    void EndAnalyticsEvent();
    void ChangeCar();
    void HoldCar();
    void RestoreCar();
    void TweenSlowedSpeed(float speed, engine::Callback<> onComplete = {});

    void ChangeGravity();
    void ChangeCamera();
    void RestoreCamera();
    void GlideCameraToCustom();
    void EaseFollowTimeBack();

    engine::Ref<WheelJointCarMovement> m_car;
    engine::Ref<FollowCameraSL> m_camera;
    Defaults m_defaults;
    SMLoopSoundPtr m_loopSound;
    engine::Vec3 m_positionVelocity{0.0f};
    float m_sizeVelocity = 0.0f;
    float m_propTimer = 0.0f;
    bool m_isCameraRepositioning = false;
};

}  // namespace SL
