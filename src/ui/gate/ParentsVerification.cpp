/*
 * Carries what the gates share: closing, the reaction to an answer, and enrolment as the live
 * gate. A derived gate calls Accept or Reject; both set m_isReacting, which makes TakesAnswers
 * refuse further input. Accept plays its feedback, runs OnGoodAnswerCallback and closes, whereas
 * Reject locks the buttons, shakes the panel, undoes both and runs the next step. Close depends on
 * UIManager agreeing to hide the panel, and OnUpdate repeats a postponed one. OnDisable resets
 * this state for the next showing.
 */
#include "ui/gate/ParentsVerification.h"

#include "assets/analytics/GAManager.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/UIManager.h"
#include "ui/UiSounds.h"
#include "ui/mascots/PopupPibboAnimation.h"

using namespace engine;

using PW::GAManager;
using PW::UIManager;

void ParentsVerification::Describe(Schema<ParentsVerification>& schema) {
    schema.Field("secondsToLeaveCalculatorBlocked", &ParentsVerification::secondsToLeaveCalculatorBlocked)
        .Field("closeButtons", &ParentsVerification::closeButtons)
        .Field("mainPanel", &ParentsVerification::mainPanel)
        .Action("Close", &ParentsVerification::Close)
        .Action("Cancel", &ParentsVerification::Cancel);
}

CanvasGroup* ParentsVerification::CanvasGroup() const {
    return &GetObject().GetOrAdd<engine::CanvasGroup>();
}

void ParentsVerification::Close() {
    m_isClosing |= UIManager::Instance() && UIManager::Instance()->HidePanel(CanvasGroup());
    // A fade is never turned back halfway, so a close while the gate fades in waits for it to end: nobody hears of a
    // close while the gate still shows, and the parent's press is not lost.
    m_isClosePostponed = !m_isClosing && UIManager::Instance();
    if (!m_isClosing) return;
    GAManager::LogReturnEvent("calculator", true, true);
    // Emptied before it runs, so closing again from within the callback does not call it twice.
    std::exchange(OnClose, nullptr)();
}

void ParentsVerification::Cancel() {
    Close();
    // Remembers that the waiting close was a cancel, so that OnCanceled still runs once the panel
    // hides.
    m_isCancelPostponed = m_isClosePostponed;
    if (m_isClosing) std::exchange(OnCanceled, nullptr)();
}

void ParentsVerification::OnWake() {
    if (!mainPanel) mainPanel = GetTransform().Find("MainPanel");
    UiTools::Listen(closeButtons, {this, &ParentsVerification::Cancel});
}

void ParentsVerification::OnDisable() {
    m_tweens.KillAll();
    // The tweens may have been stopped midway, so the buttons, the angle and the scales are
    // restored here. This also clears m_isReacting, which Accept leaves set.
    EndRejection();
    UiTools::SetScale(m_pulsedLine, 1.0f);
    m_isClosing = m_isClosePostponed = m_isCancelPostponed = false;
}

void ParentsVerification::OnUpdate() {
    if (m_isClosePostponed) std::exchange(m_isCancelPostponed, false) ? Cancel() : Close();
    if (!Input::IsBackHeld()) return;
    UIManager::TakeBackKey();
    Close();
}

void ParentsVerification::BecomeLiveGate() {
    UIManager::SetModalSortingOrder(this);
    // The manager may not exist yet when the gate wakes; enrolment then waits for it.
    const Callback<> enrol(this, [this] { UIManager::Instance()->ParentsVerificator = this; });
    UIManager::Instance() ? enrol() : UIManager::OnInitializedSingleton().Add(enrol);
}

void ParentsVerification::Accept(Label* line, Color color, PopupPibboAnimation* mascot, int retries,
                                 PW::AppAnalyticsManager::TestType testType) {
    m_isReacting = true;
    GAManager::LogCalculatorEvent("goodanswer");
    const TweenHandle pulse = Pulse(line, color);
    PlayUiSound(&SoundManagerSettings::PlayCalculatorOnGoodAnswerSound);
    // The caller's action comes first and the gate closes after it, at the end of the mascot's
    // animation or, with no mascot, of the pulse.
    const auto pass = [=, this] {
        PW::AppAnalyticsManager::SendEvent_TestPassed(retries, testType);
        OnGoodAnswerCallback();
        Close();
    };
    (mascot ? m_tweens.Add(mascot->PlayPibboGoodAnswerAnimation()) : pulse).OnComplete({this, pass});
}

void ParentsVerification::Reject(Label* line, Color color, UiTools::Buttons buttons, Callback<> next) {
    BeginRejection(buttons);
    ShakePanel(0.055f, 4, 0.15f);
    // EndRejection has to come before the next step: clearing the typed year, for one, is ignored
    // while the gate reacts.
    Pulse(line, color).OnComplete(Callback<>(this, &ParentsVerification::EndRejection).Then(std::move(next)));
}

void ParentsVerification::BeginRejection(UiTools::Buttons buttons) {
    m_isReacting = true;
    m_lockedButtons.assign(buttons.begin(), buttons.end());
    UiTools::SetInteractable(m_lockedButtons, false);
    GAManager::LogCalculatorEvent("badanswer");
    OnBadAnwerCallback();
    PlayUiSound(&SoundManagerSettings::PlayCalculatorErrorSound);
}

void ParentsVerification::EndRejection() {
    m_isReacting = false;
    // The list is emptied as it is unlocked, so a second call, as from OnDisable, finds no
    // buttons.
    UiTools::SetInteractable(std::exchange(m_lockedButtons, {}), true);
    UiTools::SetAngle(mainPanel, 0.0f);
    UiTools::SetScale(mainPanel, 1.0f);
}

TweenHandle ParentsVerification::ShakePanel(float rattleTime, int rattles, float squeezeTime) {
    m_tweens.Add(Tweens::LocalRotate(mainPanel, Vec3(3.0f), rattleTime))
        .SetEase(Ease::InOutBounce)
        .SetLoops(rattles, Loop::Yoyo);
    // The squeeze goes there and back, so it takes twice squeezeTime and outlasts the rattle: for
    // Reject 0.3 s against 4 * 0.055 = 0.22 s.
    return m_tweens.Add(Tweens::Scale(mainPanel, 0.9f, squeezeTime)).SetEase(Ease::InOutSine).SetPingPong(1);
}

TweenHandle ParentsVerification::Pulse(Label* line, Color color) {
    m_pulsedLine = line ? &line->GetTransform() : nullptr;
    // Only the size goes back by itself; the tint stays until the derived gate resets the colour.
    m_tweens.Add(Tweens::Tint(line, color, kPulseTime)).SetEase(Ease::InOutSine);
    return m_tweens.Add(Tweens::Scale(m_pulsedLine, 1.25f, kPulseTime)).SetEase(Ease::InOutSine).SetPingPong(1);
}
