/*
 * Takes a roadside prop through three states: asleep with its body out of the simulation, loose in
 * the physics, and carried on a spring that chases a finger. The physics step wakes it, claims a
 * free finger nearby, destroys it far from the truck, and gives its touch away once objects may no
 * longer be taken. The touch callbacks come from the touch manager or from the claim made here,
 * and isLifted pairs the beginning of a carry with its end. Collisions play sounds, and can toss
 * the prop or move it to the layer set by DisableCollisions.
 */
#include "truck/props/Physicstouch.h"

#include "engine/core/Core.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/constants/Cam.h"
#include "framework/constants/Layers.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ComponentUtility.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/tween/Tween.h"
#include "sound/SoundManager.h"
#include "truck/camera/FollowCameraSL.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/touch/DesactivateInteractableOnScreenLimits.h"
#include "truck/touch/TouchManagerSL.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/sites/CarEventTrigger.h"

using namespace engine;
using namespace SL::Interfaces::BVTouchInfo;
using PW::Functions::ComponentUtility::GetComponentInAll;

ENGINE_TYPE(SL::Physicstouch);

namespace SL {
namespace {

constexpr float kReparentDelay = 0.5f;
/// In screens: a prop wakes just before it comes into view.
constexpr float kWakeMargin = 0.1f;
// In world units along x only; height does not count.
constexpr float kFarthestFromTruck = 80.0f;
constexpr float kFastestThrow = 40.0f;
constexpr float kFallingGravity = 2.0f;

// Both limits are taken off the x and y scale, not multiplied with it.
constexpr float kLeastSquash = 0.2f;
constexpr float kMostSquash = 0.3f;
constexpr float kSquashTime = 0.1f;

// The rests are the seconds that must pass between two sounds of the same kind from one prop.
constexpr float kTruckSoundRest = 0.5f;
constexpr float kGroundSoundRest = 0.8f;
constexpr float kTossSpin = 30.0f;
constexpr float kTossAhead = 20.0f;
constexpr float kTossUp = 15.0f;

// Without a touch manager the answer is no.
bool MayTakeObjects() {
    const auto* touches = Managers::TouchManagerSL::Instance();
    return touches && touches->allowToTakeObjects;
}

}  // namespace

void Physicstouch::Describe(Schema<Physicstouch>& schema) {
    schema.Field("isInteractable", &Physicstouch::isInteractable)
        .Field("touchObjectDist", &Physicstouch::touchObjectDist)
        .Field("throughCarAfterCol", &Physicstouch::throughCarAfterCol)
        .Field("throughCarAfterColTimer", &Physicstouch::throughCarAfterColTimer)
        .Field("repulseOnCol", &Physicstouch::repulseOnCol)
        .Field("onGroundTouchSound", &Physicstouch::onGroundTouchSound)
        .Field("onCarTouchSound", &Physicstouch::onCarTouchSound)
        .Field("onGrabSound", &Physicstouch::onGrabSound)
        .Action("MakeDisappearFromScreen", &Physicstouch::MakeDisappearFromScreen)
        .Action("DisableCollisions", &Physicstouch::DisableCollisions);
}

void Physicstouch::OnWake() {
    m_body = Get<Body>();
    m_spring = Get<TargetJoint>();
    m_renderer = GetInChildren<Renderer>();
    m_screenBand = GetComponentInAll<DesactivateInteractableOnScreenLimits>(*this);
    // OnEnable and the physics step use the body unchecked, so a prop that lacks either part is
    // switched off here and refuses touches.
    if (m_body && m_spring) return;
    Log::Error("The prop {} needs a Body and a TargetJoint", GetObject().Path());
    isInteractable = false;
    SetEnabled(false);
}

void Physicstouch::OnEnable() {
    if (!m_car) OnCarInit(nullptr);
    // Squash starts from this stored scale, not from the current one, so repeated grabs do not
    // shrink the prop step by step.
    m_startScale = GetTransform().LocalScale();
    m_groundSoundTimer = m_carSoundTimer = 0.0f;
    // The body sleeps until WakeWhenOnScreen finds it near the view, and a prop that is enabled
    // again goes back to sleep.
    m_body->SetSimulated(false);
}

void Physicstouch::OnStart() {
    After(kReparentDelay, &Physicstouch::SetParent);
}

// A given vehicle wins over the camera's. If there is neither, m_car stays null and OnPhysicsStep
// asks DataStonelay for one.
void Physicstouch::OnCarInit(WheelJointCarMovement* car) {
    const FollowCameraSL* camera = FollowCameraSL::OnMainCamera();
    m_car = car || !camera ? car : camera->carScript.Get();
}

// Its block may be switched off or moved while the prop is still in play.
void Physicstouch::SetParent() {
    if (const SceneObject* home = FindObject("PhysicTouches")) GetTransform().SetParent(&home->GetTransform());
}

void Physicstouch::OnPhysicsStep() {
    if (!m_car) m_car = Managers::DataStonelay::GetCar();
    if (!m_car || !Managers::TouchManagerSL::Instance()) return;
    // A sleeping prop gets no further than this, so the distance check below cannot destroy one
    // that the truck has yet to reach, and its sound timers stand still.
    if (!m_body->IsSimulated()) return WakeWhenOnScreen();

    m_groundSoundTimer += Time::Delta();
    m_carSoundTimer += Time::Delta();
    // The last argument leaves out fingers that are driving the truck. A successful claim calls
    // OnTouchBegan at once.
    if (!isLifted && isInteractable && MayTakeObjects()) {
        AssignTouchAccordingToDistance(this, GetTransform(), touchObjectDist, true, false);
    }
    // The touch is freed before the prop goes, so that the finger is not left owned by a destroyed
    // object. The prop needs no callback then.
    if (std::abs(m_body->Position().x - m_car->GetTransform().Position().x) > kFarthestFromTruck) {
        ForceTouchEnd(GetTransform(), false);
        GetObject().Destroy();
    }
    if (isLifted && !MayTakeObjects()) HandTouchToTruck();
}

void Physicstouch::WakeWhenOnScreen() {
    const Camera* camera = PW::Constants::Cam::Main();
    if (!camera) return;
    // The viewport runs from 0 to 1, so its edge is 0.5 from the centre and the limit is 0.6. A
    // prop at x = 1.05 is 0.55 away and wakes; one at 1.2 is 0.7 away and sleeps on.
    const Vec2 fromCenter = glm::abs(camera->WorldToViewportPoint(m_body->Position()) - 0.5f);
    if (std::max(fromCenter.x, fromCenter.y) >= 0.5f + kWakeMargin) return;
    m_body->SetSimulated(true);
    hasBeenActivated = true;
}

void Physicstouch::OnTouchBegan() {
    if (isLifted || !isInteractable) return;
    // The touch must already be given to this prop and listed, otherwise the position read here is
    // zero. Both the manager and the claim by distance see to that before they call.
    if (m_screenBand && m_screenBand->IsOutsideScope(GetCurrentTouchPosition(this))) return;
    isLifted = true;
    // Nothing in this class restores the earlier layer, so a prop that was once picked up stays on
    // this one after it is thrown.
    DisableCollisions();
    m_spring->SetEnabled(true);
    Squash();
    if (!onGrabSound.empty()) PW::SoundManager::PlaySound(onGrabSound);
}

void Physicstouch::Squash() {
    // Two scale tweens at once would both write the same scale.
    if (PW::Tween::HasTweenOfType(GetTransform(), TweenKind::Scale)) return;
    // One random amount is taken off x and y alike: from a scale of (1, 1, 1) a draw of 0.25 gives
    // (0.75, 0.75, 1).
    const Vec3 squashed = m_startScale - Vec3(Vec2(Random::Range(kLeastSquash, kMostSquash)), 0.0f);
    PW::Tween::LaunchScale(GetTransform(), squashed, kSquashTime).SetEase(Ease::InOutCubic).SetPingPong(1);
}

void Physicstouch::OnTouchFixedUpdate() {
    if (!MayTakeObjects()) return HandTouchToTruck();
    if (isLifted) m_spring->SetTarget(GetCurrentTouchPosition(this));
}

void Physicstouch::HandTouchToTruck() {
    // If the hand-over has already told this prop, the second OnTouchEnded finds isLifted false
    // and does nothing.
    AssignTouchToNewInteractable(GetTransform(), m_car, true);
    OnTouchEnded();  // In case there was no truck to take it.
}

void Physicstouch::OnTouchEnded() {
    // Clearing the flag as it is read lets the end of a carry run once, however many paths report
    // it.
    if (!std::exchange(isLifted, false)) return;
    m_spring->SetEnabled(false);
    m_body->SetVelocity(ClampLength(m_body->Velocity(), kFastestThrow));
}

void Physicstouch::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Layer() == Constants::Layers::MainCar) OnHitByTruck(collision.other);
    if (collision.other.Layer() == Constants::Layers::GroundForWheels) OnHitGround();
    // Set after the handlers, so OnHitGround sees only earlier collisions, and the prop's very
    // first contact makes no ground sound.
    m_hasCollided = true;
}

void Physicstouch::OnHitByTruck(const Collider& truck) {
    const auto* car = truck.GetInParents<WheelJointCarMovement>();
    if (throughCarAfterCol) {
        // The timer starts at zero and runs only while the prop is awake, so its first half second
        // in the physics is silent too.
        if (m_carSoundTimer > kTruckSoundRest) {
            m_carSoundTimer = 0.0f;
            PW::SoundManager::PlayRandomSound(onCarTouchSound);
        }
        // Under a truck in the air it gives way at once; otherwise the truck can push it until the
        // delay is over. Further hits only set the same layer again.
        if (car && !car->isGrounded) {
            DisableCollisions();
        } else {
            After(throughCarAfterColTimer, &Physicstouch::DisableCollisions);
        }
    }
    // The flag is spent by the first hit, so the toss happens once. With a moveDir of 1 the
    // impulse is (20, 15), with -1 it is (-20, 15), and without a vehicle it goes straight up.
    if (std::exchange(repulseOnCol, false)) {
        m_body->AddAngularImpulse(kTossSpin);
        m_body->AddImpulse({car ? car->moveDir * kTossAhead : 0.0f, kTossUp});
    }
}

void Physicstouch::OnHitGround() {
    if (isLifted || !m_hasCollided || m_groundSoundTimer <= kGroundSoundRest) return;
    // A hit out of view leaves the timer alone, so the next one in view can sound at once.
    if (!m_renderer || !PW::Functions::ScreenInfo::IsInsideScreen(*m_renderer, true)) return;
    m_groundSoundTimer = 0.0f;
    PW::SoundManager::PlayRandomSound(onGroundTouchSound);
}

void Physicstouch::OnTriggerEnter(Collider& other) {
    if (!GetComponentInAll<CarEventTrigger>(other)) return;
    // Clearing isInteractable does not end a carry, so the touch is ended first, with the callback
    // that switches the spring off.
    ForceTouchEnd(GetTransform(), true);
    MakeDisappearFromScreen();
}

void Physicstouch::MakeDisappearFromScreen() {
    DisableCollisions();
    isInteractable = false;
    // With its collider off nothing holds the prop up, and the stronger gravity pulls it down. The
    // distance check in OnPhysicsStep still destroys it later.
    if (auto* collider = Get<Collider>()) collider->SetEnabled(false);
    if (m_body) m_body->SetGravityScale(kFallingGravity);
}

void Physicstouch::DisableCollisions() {
    GetObject().SetLayer(Constants::Layers::InteractableObjectGroundOnly);
}

}  // namespace SL
