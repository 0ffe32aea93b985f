/*
 * Puts together the different kinds of popup and handles the answers to the update and rate-us
 * ones. The openers share one order: Prepare clears the last popup, a PopupPanel setter fills the
 * new one, and OpenPanel shows it. Flags, body offsets and mascots must be set after Prepare,
 * which resets them. The rate-us part also brackets its popup with analytics: OpenRateUsPanel logs
 * the start, and OnRateUsPanelClosed logs the return.
 */
#include "assets/analytics/GAManager.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "ui/UIManager.h"
#include "ui/UiTools.h"
#include "ui/gate/VerificationPanelTools.h"
#include "ui/mascots/PopupBaseAnimation.h"
#include "ui/popup/PopupPanel.h"

using namespace engine;
using PW::AppAnalyticsManager;
using PW::GAManager;
using PW::UIManager;
using PanelAnimation = PopupPanel::PanelAnimation;
using enum AppAnalyticsManager::VerifTestResult;

namespace {

constexpr float kNewVersionReturnDelay = 2.0f;

// Passes true where OnGoodFeedbackClicked passes its `useCalculator`. As a free function it is
// bound with kNoOwner.
void OpenStoreBehindGate() {
    UIManager::OpenStoreForThisApp(true, false);
}

}  // namespace

void PopupPanelTools::OpenCloseAppPanel() {
    // The quit question gives way to whatever popup is open, whereas the other openers replace it.
    if (m_panelOpened) return;
    Prepare("CAT-GOODBYE");
    m_panel.SetQuitApplicationPanel("CAT-QUIT-DESCRIPTION", "CAT-QUIT", "CAT-CANCEL");
    OpenPanel(false, true, false);
}

void PopupPanelTools::OpenNoInternetPanel(Action onPanelClose) {
    if (m_isNoInternetPanel) return;
    OpenConnectionPanel("LIKE-3TITLE", "IAP-INTERNET", std::move(onPanelClose));
    // Must follow OpenConnectionPanel, whose Prepare clears this flag through
    // CloseLastPanelIfOpened. Set earlier, it would be lost, and a second call would open the
    // popup again.
    m_isNoInternetPanel = true;
}

void PopupPanelTools::OpenNoInternetPanelAfterTime(float time, Action onPanelClose) {
    // The flag is checked when the time is up, not now, so the popup is not opened twice if
    // another call got there first. The callback is copied into the lambda.
    m_panel.After(time, [this, onPanelClose] { OpenNoInternetPanel(onPanelClose); });
}

void PopupPanelTools::OpenServiceUnavailablePanel(Action onPanelClose) {
    OpenConnectionPanel("CAT-MAINTENANCE", "ERROR-MAINTENANCE", std::move(onPanelClose));
}

void PopupPanelTools::OpenConnectionPanel(const std::string& titleKey, const std::string& bodyKey,
                                          Action onPanelClose) {
    Prepare(titleKey);
    // Assigned even when empty, which drops the action of a popup that was replaced before it
    // could close. The OK button goes through ClosePopup, so this action runs then too.
    m_panel.OnPanelCloseAction = std::move(onPanelClose);
    m_panel.SetImagePlusTextPanel(PanelAnimation::NoWifi, false, bodyKey, "CAT-OK",
                                  {this, &PopupPanelTools::ClosePopup});
    OpenPanel(false, true, false);
}

void PopupPanelTools::OpenUpdateMandatoryPanel() {
    // With closing disabled, OpenPanel starts no unlocking routine: the cancel buttons stay hidden
    // and IsOpeningPanel stays true, which keeps the back key out.
    OpenUpdatePanel("UPDATE-TITLE-MANDATORY", "UPDATE-TEXT-MANDATORY", false);
}

void PopupPanelTools::OpenUpdatOptionalPanel() {
    OpenUpdatePanel("UPDATE-TITLE-HAPPY", "UPDATE-TEXT-OPTIONAL-B", true);
}

void PopupPanelTools::OpenUpdatePanel(const std::string& titleKey, const std::string& bodyKey, bool enableClose) {
    Prepare(titleKey);
    m_panel.SetImagePlusTextPanel(PanelAnimation::Lapin, true, bodyKey, "UPDATE-GETNOW",
                                  {kNoOwner, &OpenStoreBehindGate});
    OpenPanel(true, enableClose, false);
}

void PopupPanelTools::OpenGetNewVersionPanel() {
    Prepare("UPDATE-TITLE-MANDATORY");
    m_panel.SetImagePlusTextPanel(PanelAnimation::Lapin, true, "UPDATE-PLEASE", "CAT-DOWNLOAD",
                                  {this, &PopupPanelTools::OnGetNewVersionButtonClicked});
    OpenPanel(false, false, false);
}

// Makes a loop: the popup hides, the gate opens, and 2 seconds after the gate closes the popup is
// back. The return action is registered before the store call, so that it is in place when the
// gate closes.
void PopupPanelTools::OnGetNewVersionButtonClicked() {
    CloseMainPanel(false);
    const auto comeBack = [this] { m_panel.After(kNewVersionReturnDelay, [this] { OpenGetNewVersionPanel(); }); };
    if (auto* gate = UIManager::ParentsVerificationTools()) gate->SetOnCloseCalculatorAction({this, comeBack});
    OpenStoreBehindGate();
}

void PopupPanelTools::OpenGetNotificationsPanel() {
    Prepare("SURPRISE-TITLE");
    m_panel.SetYesNoPanel("TEMP - Text goes here", "CAT-YES", "CAT-NO", {kNoOwner, &UIManager::AskForNotifications},
                          {this, &PopupPanelTools::ClosePopup});
    // Prepare has just hidden the mascots' parent, so it is turned on here, before the mole that
    // sits in it starts to play.
    SetActive(m_panel.titleInfo.animationsParent, true);
    if (PopupBaseAnimation* mole = m_panel.titleInfo.taupeAnimation) {
        SetActive(mole, true);
        mole->PlayAfterTime(1.0f);
    }
    OpenPanel(false, true, true);
}

void PopupPanelTools::OpenTimerPanel(Callback<int> action) {
    Prepare("SETTINGS-TIMER");
    m_panel.SetTimerPanel(std::move(action));
    // Has to come after Prepare, which puts the body back at 0. OpenPanel leaves the offset alone,
    // and closing resets it.
    PlaceBody(marginPopupLanguageChoice);
    OpenPanel(false, true, true);
}

// `enableClose` decides whether the popup can be dismissed by the cancel buttons, the background
// or the back key.
void PopupPanelTools::OpenDisableTimerPanel(bool enableClose, Action action) {
    Prepare("SETTINGS-TIMER");
    m_panel.SetDisableTimer(std::move(action));
    PlaceBody(marginPopupLanguageChoice);
    OpenPanel(false, enableClose, true);
}

void PopupPanelTools::OpenLanguageChoice(Callback<const std::string&> action) {
    Prepare("CAT-LANGUAGE");
    m_panel.SetLanguageListPanel(std::move(action));
    PlaceBody(marginPopupLanguageChoice);
    OpenPanel(false, true, true);
}

void PopupPanelTools::OpenNotificationMessagePanel(const MessageNotificationElement& element) {
    // Takes the Prepare without a title key, because SetMessageNotificationPanel switches the
    // title text off.
    Prepare();
    m_panel.SetMessageNotificationPanel(element);
    OpenPanel(true, true, true);
}

void PopupPanelTools::NullifyDownloadedNotificationImage() {
    m_panel.ForgetMessage();
}

// The start event logged here is matched by the return event in OnRateUsPanelClosed, so each way
// out of the popup has to reach that method.
void PopupPanelTools::OpenRateUsPanel(bool useCalculator, Action onGoodFeedback, Action onBadFeedback) {
    Prepare("LIKE-1");
    m_inRateUsPanel = true;
    GAManager::LogForParentsClick("like");
    GAManager::LogStartEvent("like", true, true);
    GAManager::SetCurrentScreen(PW::ScreenType::like_screen);
    // With the gate in use, the reported screen goes back to the scene's own once the gate closes.
    if (auto* gate = UIManager::ParentsVerificationTools(); gate && useCalculator) {
        gate->SetOnCloseCalculatorAction({kNoOwner, &GAManager::SetCurrentScreenSameAsSceneScreen});
    }

    SetActive(m_panel.titleInfo.animationsParent, true);
    if (PopupBaseAnimation* bird = m_panel.titleInfo.birdAnimation) bird->PlayAfterTime(0.5f);
    // The lambdas copy the flag and the callbacks, because they run on a tap, long after this call
    // has returned.
    m_panel.SetRateUsPanel({this, [=, this] { OnGoodFeedbackClicked(useCalculator, onGoodFeedback); }},
                           {this, [=, this] { OnBadFeedbackClicked(useCalculator, onBadFeedback); }});
    OpenPanel(false, true, true);
}

void PopupPanelTools::OpenRateUsPanelWithCalculator() {
    AppAnalyticsManager::SetTestPassedResult(open_popup);
    OpenRateUsPanel(true);
}

void PopupPanelTools::OpenRateUsPanelIOSNativePrompt() {
    UIManager::RateAppIOSNative();
}

// Closes through the panel's own ClosePopup, so its close action and onClosed run. The two
// feedback handlers use CloseMainPanel, which skips both.
void PopupPanelTools::LikePanelOnLaterButtonClick() {
    ClosePopup();
    GAManager::LogLikeEvent("click_later");
}

// CloseMainPanel runs no close action, so OnRateUsPanelClosed is called by hand, after the
// caller's callback. The popup is hidden before the store opens, and the test result is set before
// it as well.
void PopupPanelTools::OnGoodFeedbackClicked(bool useCalculator, Action onGoodFeedback) {
    GAManager::LogLikeEvent("click_goodfeedback");
    CloseMainPanel(false);
    AppAnalyticsManager::SetTestPassedResult(rate_us);
    UIManager::OpenStoreForThisApp(useCalculator, false);
    // The popup object is reused, so the button is put back to full size for the next showing.
    UiTools::SetScale(&m_panel.rateUsPanel.goodFeedbackButton->GetTransform(), 1.0f);
    onGoodFeedback();
    OnRateUsPanelClosed();
}

// Follows the same path as good feedback, with an email in place of the store: hide, act, run the
// callback, then log the return.
void PopupPanelTools::OnBadFeedbackClicked(bool useCalculator, Action onBadFeedback) {
    AppAnalyticsManager::SetTestPassedResult(send_feedback);
    GAManager::LogLikeEvent("click_badfeedback");
    Log::Info("Debug", "bad feedback");
    CloseMainPanel(false);
    UIManager::SendUserFeedbackEmail(useCalculator, false);
    onBadFeedback();
    OnRateUsPanelClosed();
}

void PopupPanelTools::OnRateUsPanelClosed() {
    GAManager::LogReturnEvent("like", true, true);
    // CloseMainPanel has cleared this already on the feedback paths; clearing it again covers
    // exits that do not pass through there.
    m_inRateUsPanel = false;
    GAManager::SetCurrentScreen(PW::ScreenType::for_parents_screen);
}
