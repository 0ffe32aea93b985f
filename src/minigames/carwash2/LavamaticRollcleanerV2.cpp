/*
 * Runs the brush stage of the wash: the roller glides in, follows the finger along x, uncovers
 * bubbles as it travels and leaves once it reaches the object's left edge. Init starts a turn, and
 * half a second later OnRollerPlacedToStartPosition sets canUseTool, which gates new presses,
 * scrubbing and the finish. Touch callbacks steer the glide and switch the brush, the physics step
 * reveals bubbles and updates the sounds, and OnUpdate watches for the end. EndTool moves the
 * controller on to the shower; ResetToInitialState puts all bubbles back in the invisible list.
 */
#include "minigames/carwash2/LavamaticRollcleanerV2.h"

#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/constants/Vectors.h"
#include "minigames/carwash2/LavamaticBubbleSpawnedV2.h"
#include "minigames/carwash2/LavamaticMinigameControllerV2.h"
#include "minigames/carwash2/LavamaticObjectToCleanV2.h"
#include "minigames/shared/Minigame.h"

using namespace engine;

ENGINE_TYPE(LavamaticRollcleanerV2);

namespace {

// Used both as the length of a glide and as the delay before the roller becomes usable, so the two
// stay in step.
constexpr float kGlideTime = 0.5f;

constexpr float kHintBeat = 0.33f;
constexpr float kHintArrowX = -2.0f;
constexpr float kHintBrushScale = 0.95f;
constexpr float kArrowFadeInTime = 0.5f;
constexpr float kArrowFadeOutTime = 1.0f;

constexpr float kFoamSoundPeriod = 0.75f;
constexpr float kFoamSoundSmoothing = 0.5f;

}  // namespace

void LavamaticRollcleanerV2::Describe(Schema<LavamaticRollcleanerV2>& schema) {
    using Self = LavamaticRollcleanerV2;
    schema.Inherit<WashRoller>()
        .Field("limit", &Self::limit)
        .Field("insidePosition", &Self::insidePosition)
        .Field("outsidePosition", &Self::outsidePosition)
        .Field("distanceOnTouchReleasedToAutoFinish", &Self::distanceOnTouchReleasedToAutoFinish)
        .Field("vehicleLayer", &Self::vehicleLayer)
        .Field("numberOfBubbles", &Self::numberOfBubbles)
        .Field("startingArrow", &Self::startingArrow)
        .Field("rollerActiveSound", &Self::rollerActiveSound)
        .Field("rollerOnCarSound", &Self::rollerOnCarSound)
        .Field("bubblesOnScreenSound", &Self::bubblesOnScreenSound)
        .Field("rollerActiveSoundVolume", &Self::rollerActiveSoundVolume)
        .Field("rollerOnCarSoundVolume", &Self::rollerOnCarSoundVolume)
        .Field("bubblesOnScreenSoundVolume", &Self::bubblesOnScreenSoundVolume);
}

void LavamaticRollcleanerV2::OnWake() {
    WashRoller::OnWake();
    if (!limit) Log::Error("Please assign a rollcleaner limit ({})", Name());
    if (startingArrow) m_startingArrowStartLocalPos = startingArrow->GetTransform().LocalPosition();
    for (int i = 0; i < numberOfBubbles; ++i) SetActive(SpawnBubble(-PW::Constants::Vectors::Far), false);
    // ResetToInitialState refills invisibleBubbles from this full list, so it has to be taken
    // after the last spawn.
    allBubbles = invisibleBubbles;
}

void LavamaticRollcleanerV2::ResetToInitialState() {
    GetTransform().SetPosition(WithX(GetTransform().Position(), outsidePosition->Position().x));
    if (particles) {
        particles->Stop();
        particles->Clear();
    }
    canUseTool = m_startedNotAllowingInteraction = false;
    m_lastAllowInteraction = true;
    m_lastFrameRollPos = insidePosition->Position();
    m_bubbleSoundCheckTimer = 0.0f;

    invisibleBubbles = allBubbles;
    visibleBubbles.clear();
    for (const Ref<SL::SoapBubble>& bubble : allBubbles) bubble->ResetToInitialState();
}

void LavamaticRollcleanerV2::Init(LavamaticMinigameControllerV2& controller, LavamaticObjectToCleanV2& objectToClean) {
    m_controller = &controller;
    m_objectToClean = &objectToClean;
    dirtChildrenSprites = objectToClean.dirtRenderers;
    m_isFirstTouch = true;
    m_lastFrameRollPos = GetTransform().Position();
    SetSpin(0.0f);
    if (!m_brushLoop) StartLoops(rollerActiveSound, rollerOnCarSound, bubblesOnScreenSound);

    SetColliderAnbBubblesInitialValues(*objectToClean.collider2d);
    GlideTo(insidePosition->Position().x);
    // The tool becomes usable only in this delayed call, timed to the end of the glide in.
    After(kGlideTime, &LavamaticRollcleanerV2::OnRollerPlacedToStartPosition);
}

void LavamaticRollcleanerV2::SetColliderAnbBubblesInitialValues(Collider& collider) {
    m_collider = &collider;
    PlaceBubblesOnCollider(collider);
    PlaceLimit();
}

void LavamaticRollcleanerV2::PlaceBubblesOnCollider(const Collider& collider) {
    MeasureWashArea(collider);
    auto next = allBubbles.begin();
    for (const Vec3& point : ScatterOver(collider, {&vehicleLayer, 1})) {
        // Goes on through the leftover points, so each one logs its own error: 83 points for 80
        // bubbles give three.
        if (next == allBubbles.end()) {
            Log::Error("Bubble out of range ({})", Name());
            continue;
        }
        SL::SoapBubble& bubble = **next++;
        SetActive(&bubble, true);
        bubble.Show(false);
        bubble.GetTransform().SetPosition(point);
    }
    m_bubblesPlaced = true;
}

// Takes the collider's transform as its middle: at x 1 with a half width of 3, the limit lands at
// -2. The limit keeps its own height.
void LavamaticRollcleanerV2::PlaceLimit() {
    const Vec3 middle = m_collider->GetTransform().Position();
    limit->SetPosition({middle.x - m_collider->WorldBounds().HalfSize().x, limit->Position().y, middle.z});
}

// Also null for a bubble of another type, so a caller has to test the result even for a valid
// index.
LavamaticBubbleSpawnedV2* LavamaticRollcleanerV2::GetVisibleBubbleAt(int index) const {
    if (index < 0 || index >= GetVisibleBubblesCount()) return nullptr;
    return dynamic_cast<LavamaticBubbleSpawnedV2*>(visibleBubbles[index].Get());
}

void LavamaticRollcleanerV2::OnRollerPlacedToStartPosition() {
    m_isFirstTouch = canUseTool = true;
    PlaceLimit();

    const auto beat = [](TweenHandle tween) { tween.SetEase(Ease::InOutQuad).SetPingPong(); };
    beat(Tweens::Scale(Brush(), kHintBrushScale, kHintBeat));
    if (!startingArrow) return;
    Tweens::Fade(startingArrow, 1.0f, kArrowFadeInTime);
    beat(Tweens::LocalMoveX(startingArrow->GetTransform(), kHintArrowX, kHintBeat));
}

void LavamaticRollcleanerV2::StopHint() {
    // The flag lets the first caller through and makes later calls do nothing until the next turn
    // sets it again.
    if (!std::exchange(m_isFirstTouch, false)) return;
    Tweens::KillOf(Brush());
    Brush().SetLocalScale(Vec3(1.0f));
    if (!startingArrow) return;

    const auto rest = [this] {
        Tweens::KillOf(startingArrow->GetTransform());
        startingArrow->GetTransform().SetLocalPosition(m_startingArrowStartLocalPos);
    };
    Tweens::KillOf(startingArrow);
    Tweens::Fade(startingArrow, 0.0f, kArrowFadeOutTime).OnComplete({this, rest});
}

void LavamaticRollcleanerV2::StartBrush() {
    isUsingTool = true;
    SpinUp();
    if (particles) particles->Play();
}

void LavamaticRollcleanerV2::StopBrush() {
    isUsingTool = false;
    SpinDown();
    if (particles) particles->Stop();
}

// A single kept-alive tween is aimed anew each time, so two glides never pull on x at once. The
// completion handler is cleared because an auto-finish leaves EndTool on it, and the glide out
// would otherwise call EndTool again.
TweenHandle LavamaticRollcleanerV2::GlideTo(float x) {
    if (!m_rollTween) m_rollTween = Tweens::MoveX(GetTransform(), x, kGlideTime).KeepAlive();
    return m_rollTween.Retarget(x).OnComplete({});
}

// Deaf during an auto-finish, so that a new press cannot turn the roller away from the limit.
bool LavamaticRollcleanerV2::IsListening() const {
    return SL::Minigame::IsInView() && !m_autoEnding;
}

void LavamaticRollcleanerV2::OnTouchBegan(Vec3 touchPos) {
    if (!IsListening() || !canUseTool) return;
    StopHint();
    PlaySpinAnimation();
    m_allowInteraction = AllowInteraction(touchPos);
    if (!m_allowInteraction) {
        // Remembers that the press began at a forbidden spot, so OnTouchUpdated can start the
        // brush once the finger reaches an allowed one.
        m_startedNotAllowingInteraction = true;
        return StopBrush();
    }
    SetBrushVolume(rollerActiveSoundVolume);
    StartBrush();
    m_lastXTouchPos = touchPos.x;
    GlideTo(touchPos.x);
}

void LavamaticRollcleanerV2::OnTouchUpdated(Vec3 touchPos) {
    if (!IsListening()) return;
    m_allowInteraction = AllowInteraction(touchPos);
    if (!m_allowInteraction && std::exchange(m_lastAllowInteraction, false)) StopBrush();
    if (m_allowInteraction && !m_lastAllowInteraction && std::exchange(m_startedNotAllowingInteraction, false)) {
        StartBrush();
    }
    if (!canUseTool) return SL::Minigame::DropLongTouch();
    if (!m_allowInteraction) return;

    // Stores the new x and compares it with the old one, so a resting finger does not retarget the
    // glide at every update.
    if (std::exchange(m_lastXTouchPos, touchPos.x) != touchPos.x) GlideTo(touchPos.x);
    m_lastAllowInteraction = true;
}

void LavamaticRollcleanerV2::OnTouchEnded(Vec3 worldPos, float, float) {
    if (!IsListening()) return;
    SetBrushVolume(0.0f);
    // With the limit at -2 and a distance of 1.5, letting go at -1 finishes by itself and letting
    // go at 0 does not. The test is strict, so a distance of zero turns this off.
    m_autoEnding = std::abs(limit->Position().x - worldPos.x) < distanceOnTouchReleasedToAutoFinish;
    if (!m_autoEnding) return StopBrush();
    GlideTo(limit->Position().x).OnComplete({this, &LavamaticRollcleanerV2::EndTool});
}

void LavamaticRollcleanerV2::OnPhysicsStep() {
    // Compares with the place of the last reveal, not of the last step, so slow movement adds up
    // until it is enough.
    if (m_bubblesPlaced && std::abs(X() - m_lastFrameRollPos.x) > kRevealingTravel) {
        RevealBubbles();
        m_lastFrameRollPos = GetTransform().Position();
    }
    UpdateFoamSound();
    if (!canUseTool) return;

    SetScrubbing(isUsingTool && IsOverVehicle(), rollerOnCarSoundVolume);
    if (!isUsingTool) return;
    m_randomAnimationTimer += Time::Delta();
    if (m_isScrubbing && m_objectToClean) m_objectToClean->EnjoyNowAndThen(m_randomAnimationTimer);
}

void LavamaticRollcleanerV2::UpdateFoamSound() {
    m_bubbleSoundCheckTimer += Time::Delta();
    if (m_bubbleSoundCheckTimer < kFoamSoundPeriod || !m_foamLoop) return;
    m_bubbleSoundCheckTimer = 0.0f;
    m_foamLoop->SetTargetValues(IsFoaming() ? bubblesOnScreenSoundVolume : 0.0f, 1.0f, kFoamSoundSmoothing);
}

void LavamaticRollcleanerV2::OnUpdate() {
    WashRoller::OnUpdate();
    if (HasTurn()) DisplayDirt(false);
    // Washing runs from right to left. EndTool clears canUseTool, so this cannot fire again while
    // the roller glides out.
    if (canUseTool && X() <= limit->Position().x) EndTool();
}

void LavamaticRollcleanerV2::EndTool() {
    RemoveTouchListener();
    // An early end would otherwise be undone by the pending call, which sets canUseTool and starts
    // the hint.
    CancelCalls(&LavamaticRollcleanerV2::OnRollerPlacedToStartPosition);
    canUseTool = m_autoEnding = false;
    GlideTo(outsidePosition->Position().x);
    StopHint();
    StopBrush();
    SetBrushVolume(0.0f);
    SetScrubbing(false);
    for (const SpriteRenderer* dirt : dirtChildrenSprites) SetActive(dirt, false);
    if (m_controller) m_controller->currentState = LavamaticMinigameControllerV2::State::placeShower;
}
