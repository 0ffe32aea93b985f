/*
 * Lets a finger drag the roller over the vehicle and turns its travel into visible soap bubbles.
 * The touch methods move the roller and switch spin, foam and brush volume; OnPhysicsStep then
 * compares its position with that of the step before and reveals bubbles if it has moved far
 * enough. The bubbles come from a pool that LateStart fills once and that is scattered anew over
 * later vehicles. `carCollider` must be set before any of the scattering, which measures it.
 * `m_allowInteraction` and `isUsingTool` tie the touches to the physics step.
 */
#include "minigames/carwash/Rollcleaner.h"

#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/constants/Layers.h"
#include "framework/constants/Vectors.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/tween/Tween.h"
#include "minigames/carwash/LavamaticSceneController.h"
#include "minigames/carwash/ShowerBubbleSpawned.h"
#include "minigames/shared/Minigame.h"
#include "truck/touch/BVTouchInfo.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

using namespace engine;
using namespace SL::Interfaces;
namespace ScreenInfo = PW::Functions::ScreenInfo;

ENGINE_TYPE(SL::Rollcleaner);

namespace SL {
namespace {

constexpr int kPoolSize = 201;
constexpr int kMostSweeps = 50;
// About 0.88 bubbles per square unit: a wash area of 10 by 4 asks for 35, the fraction being cut
// off.
constexpr float kBubblesPerArea = 25.0f / 28.5f;

constexpr float kGrabDistance = 1.0f;
constexpr float kNearEnough = 0.75f;
constexpr float kFingerZ = -0.2f;
/// Let go to the left of this percentage of the screen, the roller finishes by itself.
constexpr float kFinishingZone = 33.0f;
constexpr float kFinishingTime = 0.5f;
constexpr float kFinishingOvershoot = 1.0f;

constexpr float kBrushHintShare = 0.3f;
constexpr float kArrowFadeInTime = 0.5f;
constexpr float kArrowFadeOutTime = 1.0f;

constexpr float kFoamSoundPeriod = 1.0f;
// The brush volumes at which the scrubbing sets in and stops.
constexpr float kScrubOnVolume = 0.5f;
constexpr float kScrubOffVolume = 0.2f;

// Starting from the rest position keeps a hint that is launched again from drifting away by what
// was left of the last swing.
void Beckon(Transform& part, Vec3 rest, float travel, float seconds) {
    part.SetLocalPosition(rest);
    PW::Tween::Launch(Tweens::LocalMoveX(part, rest.x + travel, seconds).SetEase(Ease::InOutSine).SetPingPong());
}

}  // namespace

void Rollcleaner::Describe(Schema<Rollcleaner>& schema) {
    schema.Inherit<WashRoller>()
        .Field("moveSpeed", &Rollcleaner::moveSpeed)
        .Field("vehicleLayers", &Rollcleaner::vehicleLayers)
        .Field("startingArrow", &Rollcleaner::startingArrow)
        .Field("arrowMoveValue", &Rollcleaner::arrowMoveValue)
        .Field("arrowTime", &Rollcleaner::arrowTime)
        .Field("boundStartX", &Rollcleaner::boundStartX)
        .Field("boundEndX", &Rollcleaner::boundEndX)
        .Field("boundStartY", &Rollcleaner::boundStartY)
        .Field("boundEndY", &Rollcleaner::boundEndY)
        .Field("isInteractable", &Rollcleaner::isInteractable);
}

void Rollcleaner::OnWake() {
    WashRoller::OnWake();
    m_sceneController = GetTransform().Root().Get<LavamaticSceneController>();
    // The rest positions are taken on waking, before Animate can swing the brush or the arrow away
    // from them.
    m_rollColliderStart = Brush().LocalPosition();
    if (startingArrow) m_initialArrowPos = startingArrow->LocalPosition();
}

void Rollcleaner::OnStart() {
    SetFoam(false);
    m_initialPos = m_lastFrameRollPos = GetTransform().Position();
    m_initialRollerAnimationTimeScale = rollerAnimation->timeScale;
    StartLoops(m_sceneController->rollerActiveSound, m_sceneController->rollerOnCarSound,
               m_sceneController->bubblesOnScreenSound);
}

void Rollcleaner::LateStart() {
    // Armed for each vehicle, so that the first touch on it stops the hint.
    m_isFirstTouch = true;
    if (auto* placer = Get<PlaceObjectInScreenSpaceSL>()) placer->SetEnabled(false);
    if (invisibleBubbles.empty()) GenerateBubbles(kPoolSize);
}

// The transform itself is not moved, only the position that the next step's travel is measured
// from. `isInteractable` ends up false, so touches do not drag the roller until it is set again
// from outside.
void Rollcleaner::ResetToInitialState() {
    isInteractable = m_touchIsFar = m_startedNotAllowingInteraction = m_isBubblesPositionSet = false;
    m_allowInteraction = m_lastAllowInteraction = true;
    m_lastFrameRollPos = m_initialPos;
    m_timerSound = 0.0f;
    for (const Ref<SoapBubble>& bubble : invisibleBubbles) bubble->ResetToInitialState();
}

// The bubbles.

void Rollcleaner::ComputeCarPositionLimit() {
    MeasureWashArea(*carCollider);
    m_bubblesToUseCount = static_cast<int>(m_washArea.Size().x * m_washArea.Size().y * kBubblesPerArea);

    const Vec2 middle = m_washArea.Center();
    if (boundStartX) boundStartX->SetPosition2D({m_washArea.min.x, middle.y});
    if (boundEndX) boundEndX->SetPosition2D({m_washArea.max.x, middle.y});
    if (boundStartY) boundStartY->SetPosition2D({middle.x, m_washArea.min.y});
    if (boundEndY) boundEndY->SetPosition2D({middle.x, m_washArea.max.y});
}

std::vector<Vec3> Rollcleaner::ScatterAtLeast(int count) {
    std::vector<Vec3> points;
    // Whole sweeps are added up, so the result may exceed the count: at 60 points a sweep, 201 are
    // reached after four sweeps, with 240 points. After the last sweep a shorter list is returned,
    // and callers must cope with it.
    for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
        std::ranges::copy(ScatterOver(*carCollider, vehicleLayers), std::back_inserter(points));
        if (std::ssize(points) >= count) return points;
    }
    Log::Error("Only {} of {} bubbles fit on {}", points.size(), count, carCollider->Name());
    return points;
}

void Rollcleaner::GenerateBubbles(int minBubblesCount) {
    ComputeCarPositionLimit();
    for (const Vec3& point : ScatterAtLeast(minBubblesCount)) {
        auto* bubble = dynamic_cast<ShowerBubbleSpawned*>(SpawnBubble(point));
        if (bubble) bubble->ChangeLayer(Constants::Layers::TransparentFX);
    }
}

void Rollcleaner::GenerateNewRandomPositionForBubbles() {
    if (invisibleBubbles.empty()) return;
    ComputeCarPositionLimit();
    const int poolSize = static_cast<int>(invisibleBubbles.size());
    const std::vector<Vec3> points = ScatterAtLeast(std::min(m_bubblesToUseCount, poolSize));
    // Both bounds are needed, as there may be more points than bubbles or fewer. Bubbles beyond
    // the last point stay where they were.
    for (int i = 0; i < poolSize && i < std::ssize(points); ++i)
        invisibleBubbles[i]->GetTransform().SetPosition(points[i]);
    m_isBubblesPositionSet = true;
}

// Out there no water would reach them.
void Rollcleaner::ParkBubblesBeyondScreen() {
    ScreenInfo::Calculate();
    for (const Ref<SoapBubble>& bubble : invisibleBubbles) {
        const auto* outline = bubble->Get<Collider>();
        // Its left edge must be past the right edge of the screen, so a bubble that is partly in
        // view stays. One without a collider is left alone.
        if (outline && outline->WorldBounds().min.x > ScreenInfo::maxX()) {
            bubble->GetTransform().SetPosition(-PW::Constants::Vectors::Far);
        }
    }
}

void Rollcleaner::OnPhysicsStep() {
    if (std::abs(X() - m_lastFrameRollPos.x) > kRevealingTravel) {
        // Parking comes first, so that these bubbles are already far away when RevealBubbles runs.
        ParkBubblesBeyondScreen();
        RevealBubbles();
    }
    // Stored on each step, whether or not anything was revealed. The travel is thus that of a
    // single step, and slow creeping does not add up to a reveal.
    m_lastFrameRollPos = GetTransform().Position();
    UpdateSounds();

    if (!m_allowInteraction) return;
    if (!canUseTool) {
        isUsingTool = false;
        SetFoam(false);
    } else if (!isUsingTool && m_sceneController->lavomatic == LavamaticSceneController::LavomaticState::dirtyCar) {
        BVTouchInfo::AssignTouchAccordingToDistance(this, GetTransform(), LavamaticSceneController::kTouchReach, true,
                                                    false);
    }
}

void Rollcleaner::UpdateSounds() {
    m_timerSound += Time::Delta();
    // The foam's loudness is chosen once per period and glides for just as long, so one glide is
    // about over when the next begins.
    if (m_timerSound > kFoamSoundPeriod) {
        m_timerSound = 0.0f;
        m_foamLoop->SetTargetValues(IsFoaming() ? 1.0f : 0.0f, 1.0f, kFoamSoundPeriod);
    }
    // Two thresholds keep the scrubbing from flickering while the volume glides. At 0.3 it goes on
    // if it was already on, but does not set in.
    SetScrubbing(IsOverVehicle() && m_brushLoop->GetVolume() > (m_isScrubbing ? kScrubOffVolume : kScrubOnVolume));
}

// The hint.

void Rollcleaner::Animate() {
    SetRollerAnimation(true);
    // The brush swings less than the arrow: with the default of -2 the arrow moves 2 units to the
    // left and the brush 0.6.
    Beckon(Brush(), m_rollColliderStart, arrowMoveValue * kBrushHintShare, arrowTime);
    if (!startingArrow) return;
    PW::Tween::LaunchAlpha(startingArrow, 1.0f, kArrowFadeInTime);
    Beckon(*startingArrow, m_initialArrowPos, arrowMoveValue, arrowTime);
}

void Rollcleaner::StopHint() {
    // The brush stops at once, because the finger takes over the roller. The arrow goes on
    // swinging while it fades, and its tween is cancelled only when it can no longer be seen.
    PW::Tween::CancelTween(Brush(), TweenKind::LocalMoveX);
    if (!startingArrow) return;
    PW::Tween::LaunchAlpha(startingArrow, 0.0f, kArrowFadeOutTime,
                           {this, [this] { PW::Tween::CancelTween(startingArrow, TweenKind::LocalMoveX); }});
}

void Rollcleaner::SetRollerAnimation(bool animated) {
    // The hint also comes through here, so it counts as use, and OnPhysicsStep looks for no touch
    // meanwhile.
    isUsingTool = animated;
    animated ? SetSpin(m_initialRollerAnimationTimeScale) : SpinDown();
}

void Rollcleaner::SetFoam(bool isOn) {
    if (particles) particles->emitting = isOn;
}

// The finger.

void Rollcleaner::OnTouchBegan() {
    if (!Minigame::IsInView()) return;
    const Vec3 finger = BVTouchInfo::GetCurrentTouchPosition(this);
    m_allowInteraction = m_sceneController->AllowInteraction(finger);
    if (!m_allowInteraction) SetFoam(false);
    if (!isInteractable) return;

    // The flag is cleared only past the check above, so a touch that comes too early leaves it set
    // for OnTouchFixedUpdate.
    if (std::exchange(m_isFirstTouch, false)) StopHint();
    m_touchIsFar = IsFarFrom(finger.x);
    // Keeping this offset spares the roller a jump to the finger. Grabbed at 2.4 while it stands
    // at 2.0, it follows a finger at 3.0 to 2.6.
    m_touchXDistanceFromCenter = finger.x - X();
    PlaySpinAnimation();
    isUsingTool = true;
    if (m_allowInteraction) {
        SetBrushVolume(1.0f);
        SpinUp();
        SetFoam(true);
    } else {
        // The finger came down where interaction is not allowed. LeaveCorner makes up for the
        // missing start once it has moved out.
        m_startedNotAllowingInteraction = true;
        SpinDown();
    }
}

void Rollcleaner::OnTouchFixedUpdate() {
    if (!Minigame::IsInView()) return;
    const Vec3 finger = BVTouchInfo::GetCurrentTouchPosition(this);
    m_allowInteraction = m_sceneController->AllowInteraction(finger);
    // The exchange lets this run only on the first blocked step, not on each one while the finger
    // stays there.
    if (!m_allowInteraction && std::exchange(m_lastAllowInteraction, false)) {
        SetFoam(false);
        SpinDown();
    }
    if (!isInteractable) return;

    // Still set if the finger was already down before the roller became interactable. The start of
    // the touch is then made up for here.
    if (m_isFirstTouch) {
        Log::Info("Minigames", "is first touch in update");
        OnTouchBegan();
    }
    // This must come before `m_lastAllowInteraction` is set again at the end, or the change from
    // blocked to allowed would go unseen.
    if (m_startedNotAllowingInteraction && !m_lastAllowInteraction && m_allowInteraction) LeaveCorner(finger.x);
    if (!canUseTool) {
        BVTouchInfo::ForceTouchEnd(GetTransform(), true);
        return;
    }

    DisplayDirt(false);
    if (!m_allowInteraction) return;
    Follow(finger.x);
    m_lastAllowInteraction = true;
}

void Rollcleaner::LeaveCorner(float fingerX) {
    m_startedNotAllowingInteraction = false;
    // Measured again, since the finger has moved since the touch began.
    m_touchIsFar = IsFarFrom(fingerX);
    SpinUp();
    SetFoam(true);
}

bool Rollcleaner::IsFarFrom(float fingerX) const {
    return std::abs(fingerX - X()) > kGrabDistance;
}

void Rollcleaner::Follow(float fingerX) {
    Transform& transform = GetTransform();
    // A near finger carries the roller along at its offset; a far one is approached at
    // `moveSpeed`. With the finger at 3 and the roller at 0, it travels until at most 1 unit is
    // left, then takes that gap as the new offset, so the change of mode causes no jump. If the
    // finger itself comes within 0.75, the roller stands still for that step and is grabbed.
    if (!m_touchIsFar) return transform.SetPosition(WithX(transform.Position(), fingerX - m_touchXDistanceFromCenter));

    const Vec3 way(fingerX - X(), 0.0f, kFingerZ - transform.Position().z);
    if (std::abs(way.x) >= kNearEnough) transform.Translate(Normalized(way) * moveSpeed * Time::Delta());
    m_touchIsFar = IsFarFrom(fingerX);
    m_touchXDistanceFromCenter = fingerX - X();
}

void Rollcleaner::OnTouchEnded() {
    if (!Minigame::IsInView()) return;
    SetBrushVolume(0.0f);
    DisplayDirt(false);

    const Transform* limit = m_sceneController->rollCleanerLimit;
    const bool isNearlyDone = ScreenInfo::GetXScreenPositionInPorcentage(GetTransform()) < kFinishingZone;
    // Let go at 30 percent of the screen's width, the roller glides on; at 40 it just spins down,
    // as it does without a limit or when the tool may not be used.
    if (!isNearlyDone || !canUseTool || !limit) return SetRollerAnimation(false);

    const float beyondLimit = limit->Position().x - kFinishingOvershoot;
    PW::Tween::Launch(Tweens::MoveX(GetTransform(), beyondLimit, kFinishingTime).SetEase(Ease::InOutSine),
                      {this, [this] { SetRollerAnimation(false); }});
}

}  // namespace SL
