/*
 * A play borrows the skeleton from its place in the scene, attaches it to the main camera, runs
 * one animation and gives it back. Control passes from PlayAnimation to Perform, either directly
 * or after a glide, and from there to LeaveCamera when the animation ends. LeaveCamera then hides
 * the skeleton or starts ReturnCR, which glides it home. Throughout a play `m_allowAnim` is false
 * and the collider is off; AllowAnim releases both, so each way out of a play has to reach it.
 */
#include "effects/motion/CameraSpaceSkeletonAnimation.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "framework/constants/Cam.h"
#include "framework/modular/GameEvent.h"

using namespace engine;

ENGINE_TYPE(CameraSpaceSkeletonAnimation);

namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kRestSeconds = 1.0f;

}  // namespace

void CameraSpaceSkeletonAnimation::Describe(Schema<CameraSpaceSkeletonAnimation>& schema) {
    schema.Field("startCameraLocalPosition", &CameraSpaceSkeletonAnimation::startCameraLocalPosition)
        .Field("setCustomZPosition", &CameraSpaceSkeletonAnimation::setCustomZPosition)
        .Field("zPosition", &CameraSpaceSkeletonAnimation::zPosition)
        .Field("skeleton", &CameraSpaceSkeletonAnimation::skeleton)
        .Field("soundToPlay", &CameraSpaceSkeletonAnimation::soundToPlay)
        .Field("launchEvent", &CameraSpaceSkeletonAnimation::launchEvent)
        .Field("eventToLaunch", &CameraSpaceSkeletonAnimation::eventToLaunch)
        .Field("eventDelay", &CameraSpaceSkeletonAnimation::eventDelay)
        .Field("animationName", &CameraSpaceSkeletonAnimation::animationName,
               &IsAnimationOf<&CameraSpaceSkeletonAnimation::skeleton>)
        .Field("hideWhenNotInZone", &CameraSpaceSkeletonAnimation::hideWhenNotInZone)
        .Field("idleAnimation", &CameraSpaceSkeletonAnimation::idleAnimation,
               &IsAnimationOf<&CameraSpaceSkeletonAnimation::skeleton>)
        .Action("PlayAnimation", &CameraSpaceSkeletonAnimation::PlayAnimation)
        .Action("AllowAnim", &CameraSpaceSkeletonAnimation::AllowAnim);
}

void CameraSpaceSkeletonAnimation::OnWake() {
    if (!skeleton) return;
    // The home parent and position are taken on waking, before a play can move the skeleton.
    // ReturnCR and PutBack both rely on them.
    m_animParent = skeleton->GetTransform().Parent();
    m_startLocalPosition = skeleton->GetTransform().LocalPosition();
}

void CameraSpaceSkeletonAnimation::OnStart() {
    m_collider2d = Get<Collider>();
    if (hideWhenNotInZone) SetActive(skeleton, false);
}

void CameraSpaceSkeletonAnimation::OnEnable() {
    if (!hideWhenNotInZone && skeleton && !idleAnimation.empty()) skeleton->PlayLoop(idleAnimation);
}

void CameraSpaceSkeletonAnimation::OnDisable() {
    // A glide or return still under way would keep moving the skeleton, so both are ended. Since
    // the stopped ReturnCR can no longer call AllowAnim, it is called here; without it the next
    // PlayAnimation would be refused.
    if (!hideWhenNotInZone) {
        m_glide.Kill();
        m_return.Stop();
        if (skeleton) skeleton->ClearTracks();
        AllowAnim();
    }
    // With an inactive home parent the skeleton is left where it is.
    if (m_animParent && m_animParent->GetObject().IsActive()) PutBack();
}

void CameraSpaceSkeletonAnimation::PlayAnimation() {
    const Camera* camera = PW::Constants::Cam::Main();
    // A call during a play, without a skeleton or without a main camera is dropped silently and
    // changes nothing.
    if (!m_allowAnim || !skeleton || !camera) return;
    m_allowAnim = false;
    if (m_collider2d) m_collider2d->SetEnabled(false);

    Transform& character = skeleton->GetTransform();
    SetActive(skeleton, true);
    // The parent must change before the position is set or tweened, because
    // `startCameraLocalPosition` is measured from the camera.
    character.SetParent(&camera->GetTransform());
    soundToPlay.Play();
    // Turns the world depth into one relative to the camera: with `zPosition` 2 and the camera at
    // -10, the local z is 12. The plain difference fits a camera that is neither turned nor
    // scaled. It overwrites the field's z and is worked out anew for each play.
    if (setCustomZPosition) startCameraLocalPosition.z = zPosition - camera->GetTransform().Position().z;
    // Runs beside the play, so `eventDelay` counts from here and includes any glide to the camera.
    if (launchEvent && eventToLaunch) Start(RaiseEventCR());

    if (hideWhenNotInZone) {
        character.SetLocalPosition(startCameraLocalPosition);
        Perform();
    } else {
        m_glide = Tweens::LocalMove(character, startCameraLocalPosition, kGlideSeconds)
                      .SetEase(Ease::InOutCirc)
                      .OnComplete({this, &CameraSpaceSkeletonAnimation::Perform});
    }
}

void CameraSpaceSkeletonAnimation::AllowAnim() {
    m_allowAnim = true;
    if (m_collider2d) m_collider2d->SetEnabled(true);
}

Routine CameraSpaceSkeletonAnimation::RaiseEventCR() {
    co_await Seconds(eventDelay);
    eventToLaunch->Raise();
}

void CameraSpaceSkeletonAnimation::Perform() {
    // If Play returns false, the play is ended right away. Waiting for the completion callback
    // would leave the skeleton attached to the camera and further plays locked.
    if (!skeleton->Play(animationName, {.onComplete = {this, &CameraSpaceSkeletonAnimation::LeaveCamera}}))
        return LeaveCamera();
    if (!hideWhenNotInZone && !idleAnimation.empty()) skeleton->QueueLoop(idleAnimation);
}

void CameraSpaceSkeletonAnimation::LeaveCamera() {
    skeleton->GetTransform().SetParent(nullptr);
    if (hideWhenNotInZone) {
        AllowAnim();
        SetActive(skeleton, false);
    } else {
        // The handle is kept so that OnDisable can stop the return halfway.
        m_return = StartTask(ReturnCR());
    }
}

// The waits and the glide add up to 2 seconds from the end of the animation to the next permitted
// play: 0.5 lingering, 0.5 gliding and 1 at rest.
Routine CameraSpaceSkeletonAnimation::ReturnCR() {
    co_await Seconds(kLingerSeconds);
    // The skeleton may have gone during the wait, so it is checked again before use.
    if (!skeleton) co_return;
    skeleton->GetTransform().SetParent(m_animParent);
    m_glide = Tweens::LocalMove(skeleton->GetTransform(), m_startLocalPosition, kGlideSeconds);
    co_await m_glide;
    co_await Seconds(kRestSeconds);
    AllowAnim();
}

// The return without waits or glide, for when the component is disabled in the middle of a play.
void CameraSpaceSkeletonAnimation::PutBack() {
    if (!skeleton) return;
    skeleton->GetTransform().SetParent(m_animParent);
    skeleton->GetTransform().SetLocalPosition(m_startLocalPosition);
}
