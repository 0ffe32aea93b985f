/*
 * Runs the rinsing stage: the shower comes down, follows the finger with falling rain and starts
 * cleaning the bubbles that the drops touch. TweenToStartPosition begins a turn, and canUseTool is
 * set only when the descent is over; EndTool raises the shower and then resets it. Touch callbacks
 * store the finger's position, while the physics step moves the head and tests the rain against
 * the roller's visible bubbles.
 */
#include "minigames/carwash2/LavamaticShowerControllerV2.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/carwash/Rain.h"
#include "minigames/carwash2/LavamaticBubbleSpawnedV2.h"
#include "minigames/carwash2/LavamaticMinigameControllerV2.h"
#include "minigames/carwash2/LavamaticObjectToCleanV2.h"
#include "minigames/carwash2/LavamaticRollcleanerV2.h"
#include "minigames/shared/Minigame.h"

using namespace engine;

ENGINE_TYPE(LavamaticShowerControllerV2);

namespace {

constexpr float kLoweringTime = 0.75f;
constexpr float kRaisingTime = 1.5f;
constexpr float kLongestHeadStart = 0.7f;  ///< Of the object's first reaction.
constexpr int kStepsPerRainTest = 3;

}  // namespace

void LavamaticShowerControllerV2::Describe(Schema<LavamaticShowerControllerV2>& schema) {
    schema.Inherit<WashShower>()
        .Field("startPoint", &LavamaticShowerControllerV2::startPoint)
        .Field("outsideYPosition", &LavamaticShowerControllerV2::outsideYPosition);
}

void LavamaticShowerControllerV2::OnWake() {
    WashShower::OnWake();
    // Has to be read before the reset, which moves the shower to outsideYPosition.
    m_startPos = GetTransform().Position();
    ResetToInitialState();
}

void LavamaticShowerControllerV2::OnStart() {
    m_controller = GetTransform().Root().Get<LavamaticMinigameControllerV2>();
    if (m_controller) StartWaterLoop(m_controller->showerSound);
}

void LavamaticShowerControllerV2::ResetToInitialState() {
    GetTransform().SetPosition(WithY(GetTransform().Position(), outsideYPosition));
    showerMover->SetAngle(0.0f);
    showerMover->SetLocalPosition(WithX(showerMover->LocalPosition(), 0.0f));
    canUseTool = false;
    m_isFirstTouch = true;
    SetWaterHeard(false);
}

void LavamaticShowerControllerV2::TweenToStartPosition() {
    Tweens::Move(GetTransform(), m_startPos, kLoweringTime)
        .SetEase(Ease::InOutSine)
        .OnComplete({this, &LavamaticShowerControllerV2::SetCanUseToolTrue});
    // Clears a pulse that may still run, so the new one starts from the plain scale and the two do
    // not fight.
    StopPulse();
    Tweens::Scale(headSprite->GetTransform(), m_headStartingScale * tweenMultiply, tweenTime)
        .SetEase(Ease::InOutSine)
        .SetPingPong();
}

void LavamaticShowerControllerV2::StopPulse() {
    Tweens::KillOf(headSprite->GetTransform());
    headSprite->GetTransform().SetLocalScale(m_headStartingScale);
}

void LavamaticShowerControllerV2::EndTool() {
    RemoveTouchListener();
    canUseTool = false;
    // Stops a descent still under way, whose completion would set canUseTool again.
    Tweens::KillOf(GetTransform());
    Tweens::MoveY(GetTransform(), outsideYPosition, kRaisingTime)
        .SetEase(Ease::InSine)
        .OnComplete({this, &LavamaticShowerControllerV2::ResetToInitialState});
}

void LavamaticShowerControllerV2::SetInUse(bool isInUse) {
    m_movingTool = isInUse;
    SetRain(isInUse);
}

void LavamaticShowerControllerV2::OnTouchBegan(Vec3 touchPos) {
    if (!SL::Minigame::IsInView()) return;
    if (std::exchange(m_isFirstTouch, false)) StopPulse();
    // A random head start makes the first reaction come at a different moment from press to press.
    m_timerAnimation = Random::Range(0.0f, kLongestHeadStart);
    m_touchPos = touchPos;
    SetInUse(true);
    SetWaterHeard(true);
}

void LavamaticShowerControllerV2::OnTouchUpdated(Vec3 touchPos) {
    if (!SL::Minigame::IsInView()) return;
    // A press made while the shower is still coming down is dropped here, with rain and sound
    // turned off.
    if (!canUseTool) {
        SetInUse(false);
        SetWaterHeard(false);
        return SL::Minigame::DropLongTouch();
    }
    m_touchPos = touchPos;
    m_timerAnimation += Time::Delta();
    if (LavamaticObjectToCleanV2* object = m_controller->currentCleaningObject)
        object->EnjoyNowAndThen(m_timerAnimation);
}

void LavamaticShowerControllerV2::OnTouchEnded(Vec3, float, float) {
    if (!SL::Minigame::IsInView()) return;
    SetInUse(false);
    SetWaterHeard(false);

    const LavamaticRollcleanerV2& roller = *m_controller->rollCleanerController;
    // With a maximum of 5, a release with 5 bubbles in view calls AutoClean on the whole pool, and
    // one with 6 does nothing more.
    if (roller.GetVisibleBubblesCount() > autoCleanMaxParticles) return;
    for (const Ref<SL::SoapBubble>& bubble : roller.allBubbles) bubble->AutoClean();
}

void LavamaticShowerControllerV2::OnPhysicsStep() {
    if (!canUseTool) return SetInUse(false);
    // Counts 1, 2, 0, so the rain test runs on every third usable step.
    m_tick = (m_tick + 1) % kStepsPerRainTest;
    if (m_tick == 0) WetBubbles();
    if (m_movingTool) MoveHead(m_touchPos);
}

void LavamaticShowerControllerV2::WetBubbles() {
    const LavamaticRollcleanerV2& roller = *m_controller->rollCleanerController;
    for (int i = 0; i < roller.GetVisibleBubblesCount(); ++i) {
        LavamaticBubbleSpawnedV2* bubble = roller.GetVisibleBubbleAt(i);
        // Bubbles already being cleaned are passed over, so their cleaning is not started again.
        if (!bubble || bubble->Cleaning()) continue;
        if (bubble->CheckRainCollisionByDistance(rainMaker->DropTransforms)) bubble->SetCleaning(true);
    }
}
