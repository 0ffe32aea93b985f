#pragma once

#include "assets/analytics/AppAnalyticsManager.h"
#include "assets/analytics/ScreenType.h"
#include "framework/constants/CanvasTween.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

/// How everybody opens the parents' gate. It always works on the UI manager's live gate.
/// With `blockCalculatorAfterGoodAnswer`, a parent who has passed is not asked again for a few seconds.
class VerificationPanelTools {
public:
    using Action = engine::Callback<>;
    using CanvasTween = PW::Constants::Canvas::Tween;

    /// Within those seconds it runs the good action at once.
    void OpenCalculator(Action onGoodReponseAction, Action onBadAnswerAction, bool blockCalculatorAfterGoodAnswer);
    void OpenCalculator(Action onGoodReponseAction, Action onBadAnswerAction,
                        PW::AppAnalyticsManager::VerifTestResult analyticsResult, bool blockCalculatorAfterGoodAnswer);
    /// The usual case: nothing follows a bad answer, and the next time is asked anew. Without a gate nothing runs.
    static void Ask(PW::AppAnalyticsManager::VerifTestResult analyticsResult, Action onPassed);
    /// `onPanelOpenedAction` runs when the canvas starts to fade in.
    void OpenCalculatorAndSetToOpenCanvas(engine::CanvasGroup* canvasToOpen, Action onPanelOpenedAction,
                                          CanvasTween tween, bool blockCalculatorAfterGoodAnswer);

    /// The older form, which closes the gate itself.
    void OpenCalculatorAndSetToOpenCanvas(engine::CanvasGroup* canvasToOpen, PW::ScreenType screenType,
                                          CanvasTween tween, bool blockCalculatorAfterGoodAnswer);
    /// Runs once, at the next close for any reason.
    void SetOnCloseCalculatorAction(Action action);
    /// Runs once, when a close button is next used.
    void SetOnCanceledCalculatorAction(Action action);

    static void BlockCalculatorForTimeDefault();
    static void StopBlockingCalculator();
    engine::CanvasGroup* GetCanvasGroup() const;
};
