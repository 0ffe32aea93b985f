/*
 * Puts the live gate between a caller and an action meant for parents. OpenCalculator shows the
 * gate and hands it the caller's actions, which the gate runs itself when a question is answered.
 * For some time after a right answer the question can be skipped, and the action then runs at
 * once. Other entry points build on this: they set the analytics result first, or use the action
 * to open a canvas. With no live gate, neither action runs.
 */
#include "ui/gate/VerificationPanelTools.h"

#include "assets/analytics/GAManager.h"
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIManager.h"
#include "ui/UiSounds.h"
#include "ui/gate/ParentsVerification.h"

using namespace engine;

using PW::UIManager;

namespace {

ParentsVerification* LiveGate() {
    return UIManager::Instance() ? UIManager::Instance()->ParentsVerificator.Get() : nullptr;
}

}  // namespace

void VerificationPanelTools::OpenCalculator(Action onGoodReponseAction, Action onBadAnswerAction,
                                            bool blockCalculatorAfterGoodAnswer) {
    ParentsVerification* gate = LiveGate();
    if (!gate) return;
    // Nothing is asked in this case, so onBadAnswerAction is dropped.
    if (UIManager::Instance()->CalculatorIsBlocked()) return onGoodReponseAction();

    UIManager::Instance()->ShowPanel(gate->CanvasGroup());
    const Action startSkipping(kNoOwner, &BlockCalculatorForTimeDefault);
    // These replace what the previous caller left on the gate. The skipping starts after the
    // caller's action, and only if asked for: with the default of 8 seconds, a call 5 seconds
    // later passes unasked.
    gate->OnGoodAnswerCallback = onGoodReponseAction.Then(blockCalculatorAfterGoodAnswer ? startSkipping : nullptr);
    gate->OnBadAnwerCallback = std::move(onBadAnswerAction);
    PlayUiSound(&SoundManagerSettings::PlayOpenMenuButtonSound);
    PW::GAManager::LogStartEvent("calculator", true, true);
    PW::GAManager::SetCurrentScreen(PW::ScreenType::calculator_screen);
}

void VerificationPanelTools::OpenCalculator(Action onGoodReponseAction, Action onBadAnswerAction,
                                            PW::AppAnalyticsManager::VerifTestResult analyticsResult,
                                            bool blockCalculatorAfterGoodAnswer) {
    PW::AppAnalyticsManager::SetTestPassedResult(analyticsResult);
    OpenCalculator(std::move(onGoodReponseAction), std::move(onBadAnswerAction), blockCalculatorAfterGoodAnswer);
}

void VerificationPanelTools::Ask(PW::AppAnalyticsManager::VerifTestResult analyticsResult, Action onPassed) {
    if (VerificationPanelTools* gate = UIManager::ParentsVerificationTools()) {
        // The false means that passing here does not spare the parent the next question, though a
        // pause that is already running still applies.
        gate->OpenCalculator(std::move(onPassed), {}, analyticsResult, false);
    }
}

void VerificationPanelTools::OpenCalculatorAndSetToOpenCanvas(CanvasGroup* canvasToOpen, Action onPanelOpenedAction,
                                                              CanvasTween tween, bool blockCalculatorAfterGoodAnswer) {
    const auto show = [=] {
        // The follow-up action runs only if the manager did show the canvas.
        if (UIManager::Instance()->ShowPanel(canvasToOpen, {}, tween)) onPanelOpenedAction();
    };
    OpenCalculator({canvasToOpen, show}, {}, blockCalculatorAfterGoodAnswer);
}

void VerificationPanelTools::OpenCalculatorAndSetToOpenCanvas(CanvasGroup* canvasToOpen, PW::ScreenType,
                                                              CanvasTween tween, bool blockCalculatorAfterGoodAnswer) {
    // Here the follow-up action is the gate's own Close, so the gate starts to leave as soon as
    // the canvas opens.
    OpenCalculatorAndSetToOpenCanvas(canvasToOpen, {LiveGate(), &ParentsVerification::Close}, tween,
                                     blockCalculatorAfterGoodAnswer);
}

void VerificationPanelTools::SetOnCloseCalculatorAction(Action action) {
    // OpenCalculator leaves OnClose alone, so this may be set before or after it.
    if (auto* gate = LiveGate()) gate->OnClose = std::move(action);
}

void VerificationPanelTools::SetOnCanceledCalculatorAction(Action action) {
    if (auto* gate = LiveGate()) gate->OnCanceled = std::move(action);
}

void VerificationPanelTools::BlockCalculatorForTimeDefault() {
    // The length of the pause belongs to the gate, so another live gate may bring another one.
    if (const auto* gate = LiveGate())
        UIManager::Instance()->BlockCalculatorForTime(gate->secondsToLeaveCalculatorBlocked);
}

void VerificationPanelTools::StopBlockingCalculator() {
    if (auto* manager = UIManager::Instance()) manager->UnblockCalculator();
}

CanvasGroup* VerificationPanelTools::GetCanvasGroup() const {
    return LiveGate() ? LiveGate()->CanvasGroup() : nullptr;
}
