#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class PopupPanel;
struct MessageNotificationElement;

/// How everybody opens a popup; reached as `PW::UIManager::PopupTools()`. A new popup replaces the one on screen,
/// without running that one's close action.
class PopupPanelTools : public engine::Object {
public:
    using Action = engine::Callback<>;

    /// Seconds of the fade in; the zoom takes two and a half times as long.
    float alphaTweenTime = 0.2f;
    /// The height of the body of the language and timer popups.
    float marginPopupLanguageChoice = -20.0f;

    explicit PopupPanelTools(::PopupPanel& panel) : m_panel(panel) {}

    ::PopupPanel* PopupPanel() const { return &m_panel; }
    /// Before the first close, which hides whatever content left showing.
    void Init() { m_panelOpened = true; }

    bool HasPopupOnScreen() const { return m_panelOpened; }
    bool IsNoInternetPanelOpen() const { return m_isNoInternetPanel; }
    bool InRateUsPanel() const { return m_inRateUsPanel; }
    bool WaitingWickleOnScreen() const { return m_waitingWickleOnScreen; }
    /// The back key is ignored in a popup's first moments, and all along for one that cannot be closed.
    bool IsOpeningPanel() const { return m_openingPanel; }

    /// Refused while any popup is open.
    void OpenCloseAppPanel();
    /// Refused while it is open already.
    void OpenNoInternetPanel(Action onPanelClose = {});
    void OpenNoInternetPanelAfterTime(float time, Action onPanelClose = {});
    void OpenServiceUnavailablePanel(Action onPanelClose = {});
    void OpenUpdateMandatoryPanel();
    void OpenUpdatOptionalPanel();
    /// It comes back whenever the gate before the store has closed.
    void OpenGetNewVersionPanel();
    void OpenGetNotificationsPanel();
    void OpenTimerPanel(engine::Callback<int> action);
    void OpenDisableTimerPanel(bool enableClose, Action action);
    void OpenLanguageChoice(engine::Callback<const std::string&> action);
    void OpenNotificationMessagePanel(const MessageNotificationElement& element);
    void NullifyDownloadedNotificationImage();

    void OpenRateUsPanel(bool useCalculator, Action onGoodFeedback = {}, Action onBadFeedback = {});
    void OpenRateUsPanelWithCalculator();
    void OpenRateUsPanelWithoutCalculator() { OpenRateUsPanel(false); }
    void OpenRateUsPanelIOSNativePrompt();
    void LikePanelOnLaterButtonClick();
    /// Runs once for each rate-us popup, however it is left.
    void OnRateUsPanelClosed();

    /// The mascot that covers the screen while something loads.
    void OpenWaitingWickle(bool useBackground);
    void CloseWaitingWickle(Action callbackAction = {});
    void CloseWaitingWickleIfOpenedNoCallback();

    /// Opens what has been filled in. Taps and the back key close it only after a moment, and only with `enableClose`.
    void OpenPanel(bool showTopStars, bool enableClose, bool playPositiveSound);
    void ClosePopup();
    /// Only hides the popup: no close action, no sound.
    void CloseMainPanel(bool force);
    static void ClosePanelStatic(Action callbackAction = {});
    static void CloseAllPopupModules();
    void CloseLastPanelIfOpened();
    void SetCloseButtonsInteractable(bool interactable);
    void EnableClosePanel() { SetCloseButtonsInteractable(true); }

private:
    /// Clears the way for another popup.
    void Prepare();
    void Prepare(const std::string& titleKey);
    void OpenUpdatePanel(const std::string& titleKey, const std::string& bodyKey, bool enableClose);
    void OpenConnectionPanel(const std::string& titleKey, const std::string& bodyKey, Action onPanelClose);
    void PlaceBody(float y);
    void ShowCanvas(bool isShown);
    engine::Routine EnableClosingAfter1Second();
    void OnGetNewVersionButtonClicked();
    void OnGoodFeedbackClicked(bool useCalculator, Action onGoodFeedback);
    void OnBadFeedbackClicked(bool useCalculator, Action onBadFeedback);

    engine::CanvasGroup* WickleGroup() const;
    void FadeOutWickle(Action then);
    void HideWickle();

    ::PopupPanel& m_panel;
    engine::RoutineHandle m_enablingClose;
    bool m_panelOpened = false;
    bool m_openingPanel = false;
    bool m_inRateUsPanel = false;
    bool m_isNoInternetPanel = false;
    bool m_waitingWickleOnScreen = false;
};
