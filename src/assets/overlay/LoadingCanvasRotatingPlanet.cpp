/*
 * Covers the screen with a mask while a group of graphics grows, spins and bobs, and later shrinks
 * and uncovers it again. `PlayCR` begins a show and `StopLoadingCanvas` ends it through `ExitCR`,
 * with `m_playing` keeping either from acting twice in a row. The mask's tween belongs to this
 * component and the others to the parts they move, so they can be killed separately. The spinning
 * and bobbing loop until `ReturnToRest` kills them.
 */
#include "assets/overlay/LoadingCanvasRotatingPlanet.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/constants/SortingLayers.h"

using namespace engine;

ENGINE_TYPE(LoadingCanvasRotatingPlanet);

namespace {

constexpr int kSortingOrder = 500;

// In time units.
constexpr float kLag = 0.33f;  ///< Between the sky's animation and the planet's.
constexpr float kGrowTime = 1.15f;

// In seconds.
constexpr float kPauseBeforeExit = 0.15f;
constexpr float kPlanetTurnTime = 5.0f;
constexpr float kWheelTurnTime = 1.0f;
constexpr float kBobTime = 0.2f;

constexpr float kBobHeight = 5.0f;

// A full turn ends at the angle where it began, and the linear ease keeps the speed even, so the
// loops join without a jerk.
void Spin(Transform* part, float degrees, float seconds) {
    Tweens::LocalRotateZ(part, degrees, seconds, Turn::Literal).SetEase(Ease::Linear).SetLoops(kForever);
}

void StopUpright(Transform* part) {
    if (!part) return;
    // Killed first, as a running loop would overwrite the angle at its next step.
    Tweens::KillOf(part);
    part->SetLocalAngle(0.0f);
}

}  // namespace

void LoadingCanvasRotatingPlanet::Describe(Schema<LoadingCanvasRotatingPlanet>& schema) {
    using Self = LoadingCanvasRotatingPlanet;
    schema.Inherit<LoadingCanvasBase>()
        .Field("backgroundImage", &Self::backgroundImage)
        .Field("graphicsParent", &Self::graphicsParent)
        .Field("planetRt", &Self::planetRt)
        .Field("grumoRt", &Self::grumoRt)
        .Field("wheels", &Self::wheels);
}

void LoadingCanvasRotatingPlanet::OnWake() {
    // Read once, before any bobbing. The bob and the reset both work from this position, so
    // repeated shows cannot make it drift.
    if (grumoRt) m_grumoAnchoredPosStart = grumoRt->AnchoredPosition();
    Canvas* canvas = Get<Canvas>();
    if (!canvas) return;
    canvas->SetSortingLayer(PW::Constants::SortingLayers::Effects);
    canvas->SetOrder(kSortingOrder);
    GetObject().SetActive(false);
}

Routine LoadingCanvasRotatingPlanet::PlayCR(float startMask, float revealTime) {
    // A call during a show returns at once, without waiting for the growth that the first call
    // started.
    if (std::exchange(m_playing, true)) co_return;
    // An exit still running from the last show would otherwise deactivate the object in the middle
    // of this one.
    m_exit.Stop();
    // Must come before `TweenMask`, which starts from the current `m_mask`.
    SetMask(startMask);
    TweenMask(1.0f, revealTime, 0.0f);
    PlayAnimationTweens();
    // Lasts until the graphics are fully grown: with a unit of 0.85, that is 0.85 * (0.33 + 1.15)
    // = 1.258 seconds. `revealTime` does not count towards it.
    co_await Seconds(fadeTimeUnit * (kLag + kGrowTime));
}

void LoadingCanvasRotatingPlanet::PlayAnimationTweens() {
    GetObject().SetActive(true);
    // An exit that was cut short leaves its loops running and the parts turned, so they are reset
    // before new loops begin.
    ReturnToRest();
    Tweens::KillOf(graphicsParent);
    Tweens::Scale(graphicsParent, 1.0f, fadeTimeUnit * kGrowTime)
        .From(0.0f)
        .SetDelay(fadeTimeUnit * kLag)
        .SetEase(Ease::OutBack);

    Spin(planetRt, 360.0f, kPlanetTurnTime);
    for (Transform* wheel : wheels) Spin(wheel, -360.0f, kWheelTurnTime);
    // From a rest height of 10 it rises to 15 and comes back.
    Tweens::AnchoredMoveY(grumoRt, m_grumoAnchoredPosStart.y + kBobHeight, kBobTime)
        .SetEase(Ease::Linear)
        .SetPingPong();
}

Routine LoadingCanvasRotatingPlanet::StopLoadingCanvas() {
    if (!std::exchange(m_playing, false)) co_return;
    // Kept in a member so that `PlayCR` can stop it midway.
    m_exit = StartTask(ExitCR());
    co_await m_exit;
}

Routine LoadingCanvasRotatingPlanet::ExitCR() {
    // Holds the mask at its present value during the pause if the reveal is not over yet; the fade
    // then goes on from there.
    Tweens::KillOf(this);
    co_await Seconds(kPauseBeforeExit);
    TweenMask(0.0f, fadeTimeUnit, fadeTimeUnit * kLag);
    // The growth may still be running and would compete with the shrinking for the same scale.
    Tweens::KillOf(graphicsParent);
    Tweens::Scale(graphicsParent, 0.0f, fadeTimeUnit).SetEase(Ease::InBack);
    // Lasts as long as the mask's delay and fade together: 0.85 * 1.33 = 1.1305 seconds with a
    // unit of 0.85. The shrinking has no delay and is over earlier.
    co_await Seconds(fadeTimeUnit * (1.0f + kLag));
    ReturnToRest();
    co_await NextFrame();
    GetObject().SetActive(false);
}

void LoadingCanvasRotatingPlanet::SetMask(float value) {
    m_mask = value;
    if (backgroundImage) backgroundImage->Values().SetFloat(kMaskValue, value);
    // Opaque needs both a background and a full mask, so the first step of the fade below 1
    // switches it off.
    if (Canvas* canvas = Get<Canvas>()) canvas->SetOpaque(backgroundImage && value >= 1.0f);
}

void LoadingCanvasRotatingPlanet::TweenMask(float value, float seconds, float delay) {
    // Keeps a single tween in charge of the mask, so a fade replaces a reveal instead of running
    // beside it.
    Tweens::KillOf(this);
    Tweens::Value(this, m_mask, value, seconds, [this](float step) { SetMask(step); })
        .SetDelay(delay)
        .SetEase(Ease::Linear);
}

void LoadingCanvasRotatingPlanet::ReturnToRest() {
    StopUpright(planetRt);
    for (Transform* wheel : wheels) StopUpright(wheel);
    // Tested after the planet and the wheels, which are reset even without `grumoRt`.
    if (!grumoRt) return;
    Tweens::KillOf(grumoRt);
    grumoRt->SetAnchoredPosition(m_grumoAnchoredPosStart);
}
