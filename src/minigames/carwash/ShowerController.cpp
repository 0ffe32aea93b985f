/*
 * Turns a finger into a moving shower: the touch methods switch rain and sound, slide the base and
 * move the head. `allowInteraction` is renewed as the finger moves, and SetInUse keeps
 * `isUsingTool` and the rain in step. When the finger lifts, the few bubbles still left on the
 * roller's list are told to clean themselves, so the child need not hunt for the last ones.
 */
#include "minigames/carwash/ShowerController.h"

#include "engine/core/Core.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/Tween.h"
#include "minigames/carwash/LavamaticSceneController.h"
#include "minigames/carwash/Rollcleaner.h"
#include "minigames/carwash/SoapBubble.h"
#include "minigames/shared/Minigame.h"
#include "truck/touch/BVTouchInfo.h"

using namespace engine;
using namespace SL::Interfaces;

ENGINE_TYPE(SL::ShowerController);

namespace SL {
namespace {

constexpr float kBaseShare = 0.5f;
constexpr float kSettleTime = 0.5f;

}  // namespace

void ShowerController::Describe(Schema<ShowerController>& schema) {
    schema.Inherit<WashShower>()
        .Field("basePoint", &ShowerController::basePoint)
        .Field("minXBasePos", &ShowerController::minXBasePos)
        .Field("maxXBasePos", &ShowerController::maxXBasePos)
        .Field("lineRenderer", &ShowerController::lineRenderer)
        .Field("lastChain", &ShowerController::lastChain);
}

void ShowerController::OnStart() {
    m_sceneController = GetTransform().Root().Get<LavamaticSceneController>();
    StartWaterLoop(m_sceneController->showerSound);
}

void ShowerController::OnPhysicsStep() {
    if (lineRenderer && lastChain) lineRenderer->SetPoint(0, lastChain->Position());
    if (allowInteraction && !canUseTool) SetInUse(false);
}

CircleCollider* ShowerController::HeadCollider() const {
    return showerMover->Get<CircleCollider>();
}

std::vector<CircleCollider*> ShowerController::ChainsCollider() const {
    if (!lastChain) return {};
    // Searching from the parent finds the colliders of the sibling links as well as that of the
    // last one.
    return lastChain->Parent()->GetAllInChildren<CircleCollider>();
}

void ShowerController::SetInUse(bool isInUse) {
    isUsingTool = isInUse;
    SetRain(isInUse);
}

void ShowerController::ScaleHead(bool increase) {
    // Scaled from the stored starting size, so repeated calls do not add up.
    const Vec3 scale = m_headStartingScale * (increase ? tweenMultiply : 1.0f);
    PW::Tween::Launch(
        Tweens::Scale(headSprite->GetTransform(), scale, tweenTime).SetEase(Ease::InOutSine).SetPingPong());
}

void ShowerController::StopPulse() {
    // With no pulse to cancel, `m_isFirstTouch` stays set and the next touch tries again.
    if (!PW::Tween::CancelTween(headSprite->GetTransform(), TweenKind::Scale)) return;
    PW::Tween::LaunchScale(headSprite->GetTransform(), m_headStartingScale, kSettleTime).SetEase(Ease::InOutSine);
    m_isFirstTouch = false;
}

void ShowerController::MoveBase(float fingerX) {
    // The limits hold for the finger, not for the base: with limits of -6 and 6, a finger at 8
    // counts as 6 and puts the base at 3.
    const float x = kBaseShare * Clamp(fingerX, minXBasePos->Position().x, maxXBasePos->Position().x);
    if (Body* base = basePoint->Get<Body>()) MoveBody(*base, {x, basePoint->Position().y});
}

void ShowerController::MoveTo(Vec2 destination, float time) {
    const auto settle = [this, destination] {
        HeadRigidbody()->SetPosition(destination);
        showerMover->SetAngle(0.0f);
    };
    // The moving value starts at the head but drives only the base; the head is put in place by
    // `settle` at the end. The destination is captured by value because the tween outlives this
    // call.
    Tweens::Value(this, HeadRigidbody()->Position(), destination, time, [this](Vec2 point) {
        MoveBase(point.x);
    }).OnComplete({this, settle});
}

void ShowerController::OnTouchBegan() {
    if (!Minigame::IsInView()) return;
    allowInteraction = m_sceneController->AllowInteraction(BVTouchInfo::GetCurrentTouchPosition(this));
    if (!allowInteraction) return;
    if (m_isFirstTouch) StopPulse();
    SetInUse(true);
    SetWaterHeard(true);
}

void ShowerController::OnTouchFixedUpdate() {
    if (!Minigame::IsInView()) return;
    const Vec3 finger = BVTouchInfo::GetCurrentTouchPosition(this);
    allowInteraction = m_sceneController->AllowInteraction(finger);
    // Decided afresh on each step, so the rain stops when the finger strays into the blocked
    // corner and resumes when it leaves, without a new touch.
    SetInUse(allowInteraction && canUseTool);
    if (!isUsingTool) return;
    MoveBase(finger.x);
    MoveHead(finger);
}

void ShowerController::OnTouchEnded() {
    if (!Minigame::IsInView()) return;
    SetInUse(false);
    SetWaterHeard(false);

    const WashRoller::Bubbles& left = m_sceneController->rollCleaner->visibleBubbles;
    // The limit itself still counts as few: if it were 5, five bubbles would be cleaned and six
    // left to the child.
    if (std::ssize(left) > autoCleanMaxParticles) return;
    for (const Ref<SoapBubble>& bubble : left) bubble->AutoClean();
}

}  // namespace SL
