/*
 * Takes the truck through its transformation in steps that start one another. LiftCar raises it,
 * GrumoOnAir turns on the lightning, FillGrumoWithColor grows a mask, has ChangeGrumoOnAir swap
 * the vehicles behind it and shrinks it again, ReturnGrumoToGround drops the truck, and
 * LiftPlatformUp leads to the ride and LoadRoad. Steps follow on awaits or on the completion of a
 * tween, and several begin by cancelling the kept tweens of the step before.
 */
#include "effects/motion/FollowBezierCurveBasic.h"
#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/data/DataStonelay.h"
#include "menus/garage/SecondMenuCarSelector.h"
#include "sound/SoundManager.h"

using namespace engine;
using PW::SoundManager;

namespace SL {
namespace {

using Self = SecondMenuCarSelector;

constexpr float kRiseDelay = 0.2f;
constexpr float kRiseSeconds = 1.5f;
constexpr float kTilt = 3.5f;

constexpr float kRockSeconds = 0.6f;
constexpr float kDrift = 0.3f;
constexpr float kDriftSeconds = 4.0f;
constexpr float kFloatHeight = 0.5f;
constexpr float kFloatSeconds = 3.0f;
constexpr float kCurveStart = 0.001f;
constexpr float kCurveEnd = 0.999f;

constexpr float kMaskDelay = 1.0f;
constexpr float kFullScreenMaskScale = 200.0f;
constexpr float kUnmaskSeconds = 1.0f;
constexpr float kBurstZ = -8.0f;

constexpr float kFallSeconds = 1.0f;
constexpr float kFirstBounceSeconds = 0.3f;

constexpr float kPlatformDelay = 1.0f;
constexpr float kPlatformTop = 10.0f;
constexpr float kPlatformSeconds = 6.0f;
// The climb of 6 s is still under way when loading starts; with the sine ease it has covered about
// 13% of its way by then.
constexpr float kRideBeforeLoading = 2.0f;

TrailRenderer* TrailOf(const FollowBezierCurveBasic* lightning) {
    return lightning ? lightning->GetInChildren<TrailRenderer>() : nullptr;
}

}  // namespace

void Self::LiftGrumo() {
    // Only the first call gets through; later ones find the flag already set.
    if (std::exchange(m_isSettled, true)) return;
    CancelTweens();
    Start(LiftCar());
}

Routine Self::LiftCar() {
    if (goBackButton) goBackButton->SetInteractable(false);
    co_await Seconds(kRiseDelay);
    // With nothing to raise, or nowhere to raise it to, the flight is skipped and the platform
    // still takes the child to the road.
    if (!grumo || !centerPosition) co_return LiftPlatformUp();

    Keep(Tweens::RotateZ(grumo, GetTransform().Angle() - kTilt, kRiseSeconds).SetEase(Ease::InOutSine));
    Keep(Tweens::Move(grumo, centerPosition->Position(), kRiseSeconds).SetEase(Ease::InOutSine))
        .OnComplete({this, &Self::GrumoOnAir});
    SoundManager::PlaySound(onGrumoLiftingSound);
}

void Self::GrumoOnAir() {
    if (TrailRenderer* trail = TrailOf(lightningFollowCurve)) trail->SetEnabled(true);
    m_renderTrail = true;
    Start(FillGrumoWithColor(kMaskDelay));
}

void Self::RunLightning() {
    m_curvePos += Time::Delta() * curveSpeed;
    // What goes beyond the end is dropped: at 2 laps per second a frame of 0.016 s adds 0.032, so
    // 0.98 becomes 1.012 and then 0.001. A negative speed holds the position at the start.
    if (m_curvePos >= kCurveEnd || m_curvePos < kCurveStart) m_curvePos = kCurveStart;
    if (lightningFollowCurve) lightningFollowCurve->position = m_curvePos;
}

Routine Self::FillGrumoWithColor(float waitingTime) {
    // GrumoOnAir runs on completion of the rise. Waiting for the end of the frame lets that call
    // finish before the list that holds the rise is cancelled.
    co_await EndOfFrame();
    CancelTweens();
    const Transform& truck = grumo->GetTransform();
    const Vec3 hover = truck.LocalPosition();
    // The rise ended 3.5 degrees below the menu's own angle, so this rocks between there and
    // level.
    Keep(Tweens::RotateZ(grumo, truck.Angle() + kTilt, kRockSeconds).SetEase(Ease::InOutSine).SetPingPong());
    Keep(Tweens::LocalMoveX(grumo, hover.x - kDrift, kDriftSeconds).SetEase(Ease::InOutSine).SetPingPong());
    Keep(Tweens::LocalMoveY(grumo, hover.y + kFloatHeight, kFloatSeconds).SetEase(Ease::InOutSine));

    co_await Seconds(waitingTime);
    // With a delay of 1 s and a colorMaskerTime of 2 s, the mask is full after 3 s, just as the
    // upward float of 3 s ends.
    co_await Keep(Tweens::Scale(grumoColorMasker, colorMaskerTargetScale, colorMaskerTime));
    ChangeGrumoOnAir();
    co_await Keep(Tweens::Scale(grumoColorMasker, 0.0f, kUnmaskSeconds).SetEase(Ease::InOutSine));
    ReturnGrumoToGround();
}

void Self::ChangeGrumoOnAir() {
    // Ends the rocking and drifting, which would otherwise pull against the fall in
    // ReturnGrumoToGround.
    CancelTweens();
    // Jumps from the grown size to one far larger; the shrinking to zero in FillGrumoWithColor
    // starts from here.
    if (grumoColorMasker) grumoColorMasker->SetLocalScale(Vec3(kFullScreenMaskScale));
    m_renderTrail = false;
    if (TrailRenderer* trail = TrailOf(lightningFollowCurve)) trail->autoDestruct = true;
    if (lightningFollowCurve) lightningFollowCurve->GetTransform().SetParent(nullptr);

    if (grumoTransformationParticles) {
        grumoTransformationParticles->GetTransform().SetPosition(WithZ(centerPosition->Position2D(), kBurstZ));
        grumoTransformationParticles->Play();
    }
    SoundManager::PlaySound(onGrumoTransformedSound);
    // Without a chosen sign the burst and the sound still come, but the truck keeps its own look.
    if (!m_panelSelected) return;
    SetActive(defaultVehicle, false);
    SetActive(m_panelSelected->carAssigned, true);
}

void Self::ReturnGrumoToGround() {
    const Transform* spot = m_panelSelected ? m_panelSelected->carStartPos.Get() : nullptr;
    // A bounce ease first touches its end at about 0.36 of its time, which is 0.36 s into this
    // fall of 1 s. The delay has to change along with kFallSeconds.
    SoundManager::PlaySoundWithDelay(onGrumoTouchesGroundSound, kFirstBounceSeconds);
    Keep(Tweens::Move(grumo, spot ? spot->Position() : m_grumoStartPosition, kFallSeconds).SetEase(Ease::OutBounce))
        .OnComplete({this, &Self::LiftPlatformUp});
}

void Self::LiftPlatformUp() {
    if (auto* choices = Managers::DataStonelay::Instance()) choices->disguiseID = 0;
    Start(LiftPlatformAfterTimeAndLoadNewScene(kPlatformDelay));
}

Routine Self::LiftPlatformAfterTimeAndLoadNewScene(float time) {
    co_await Seconds(time);
    CancelTweens();
    // Done before the climb starts, or the scenery would stay behind.
    if (platformNotInteractable && platformParent) platformNotInteractable->SetParent(&platformParent->GetTransform());
    SoundManager::PlaySound(onPlatformAscendsSound);
    // Not listed with Keep, so a later CancelTweens leaves the climb running.
    Tweens::LocalMoveY(platformParent, kPlatformTop, kPlatformSeconds).SetEase(Ease::InSine);
    co_await Seconds(kRideBeforeLoading);
    LoadRoad();
}

}  // namespace SL
