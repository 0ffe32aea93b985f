#pragma once

#include "assets/analytics/AppAnalyticsManager.h"
#include "assets/analytics/ScreenType.h"
#include "engine/core/Component.h"
#include "framework/constants/CanvasTween.h"

namespace engine {
class Button;
class CanvasGroup;
class ScrollView;
class UiRect;
}  // namespace engine

/// The base of a full-screen menu: it fades in, behind the parents' gate if asked, and closes on its close buttons
/// or the back key.
class CanvasTools : public engine::Component {
public:
    using CanvasTween = PW::Constants::Canvas::Tween;
    using VerifTestResult = PW::AppAnalyticsManager::VerifTestResult;

    /// The object's own, which is added when missing.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// What slides in when the canvas is opened with a tween.
    engine::Ref<engine::UiRect> parentCanvasTween;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    /// Goes back to its start at every opening.
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Signal<> onPanelOpenedCallback;
    engine::Signal<> onPanelClosedCallback;

    static void Describe(engine::Schema<CanvasTools>& schema);

    /// From the start of the fade in to the start of the fade out.
    bool IsPanelOpened() const { return m_panelOpened; }

    void Open(bool useCalculator, VerifTestResult testResult, CanvasTween tween);
    /// The older form, with a click sound, and without a result for the gate's analytics.
    void Open(bool useCalculator, PW::ScreenType screen, CanvasTween tween);
    // These two open the parents' area, whatever canvas they are called on.
    virtual void OpenWithCalculatorCheck(VerifTestResult testPassedResult);
    virtual void OpenWithoutCalculatorCheck();

    /// Refused while the canvas is fading.
    void Close(bool callOnPanelClosed);
    void Close() { Close(true); }
    void CloseWithoutPlayingSound() { Shut(true, false); }
    /// Tells the listeners at once.
    void CloseAfterTime(float time);

    /// Logs an error when there is none.
    static bool UIManagerInstance();
    void SetDefaultSortingOrder();

protected:
    void OnWake() final;
    virtual void OnAwake() {}
    /// A subclass that overrides it calls this class's too.
    void OnUpdate() override;
    virtual void OnPanelOpened() {}
    virtual void OnPanelClosed() {}

private:
    engine::CanvasGroup* Group();
    void Show(bool useCalculator, CanvasTween tween);
    void Shut(bool callOnPanelClosed, bool playSound);
    void CallOnPanelOpened();
    void CallOnPanelClosed();

    bool m_panelOpened = false;
};
