/*
 * Gives a page of link buttons their actions: web pages, a store link, a feedback mail and a
 * rating popup. OnStart attaches one method to each group of buttons, and most of these methods
 * report the click through NoteClick before UIManager opens the target. The Facebook and store
 * links go straight to Links instead. FacebookCR works together with OnPause through two flags to
 * find out whether another app has taken the link. Opening and closing the panel moves the
 * analytics screen to this area and back.
 */
#include "menus/parents/ForParentsBase.h"

#include "assets/analytics/GAManager.h"
#include "assets/web/WWWUtility.h"
#include "engine/content/Settings.h"
#include "engine/core/Core.h"
#include "engine/platform/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/constants/Store.h"
#include "framework/constants/Urls.h"
#include "ui/UIManager.h"
#include "ui/UiTools.h"
#include "ui/popup/PopupPanelTools.h"

using namespace engine;
using PW::GAManager;
using PW::UIManager;

ENGINE_TYPE(ForParentsBase);

namespace {

// The start and the return event share this name, so that the two can be matched.
constexpr char kPanelName[] = "forparents";
constexpr float kAppLinkDelay = 0.01f;
/// An app that takes the link pauses the game within this time.
constexpr float kAppTakeOverTime = 0.05f;

/// False when there is no UI manager to open the link.
bool NoteClick(const std::string& label) {
    // Checked before logging, so that a click that can open nothing is not reported.
    if (!CanvasTools::UIManagerInstance()) return false;
    GAManager::LogForParentsClick(label);
    return true;
}

void OpenSocialPage() {
    Links::Open(Settings::String("urls.socialPage"));
}

void OpenFacebookIfConnection() {
    // Logs without NoteClick, because the page opens through Links and needs no UI manager.
    GAManager::LogForParentsClick("facebook");
    OpenSocialPage();
}

}  // namespace

void ForParentsBase::Describe(Schema<ForParentsBase>& schema) {
    schema.Inherit<CanvasTools>()
        .Field("facebookButtons", &ForParentsBase::facebookButtons)
        .Field("writeReviewButtons", &ForParentsBase::writeReviewButtons)
        .Field("contactButtons", &ForParentsBase::contactButtons)
        .Field("pellwickButtons", &ForParentsBase::pellwickButtons)
        .Field("privacyPolicyButtons", &ForParentsBase::privacyPolicyButtons)
        .Field("termsOfUseButtons", &ForParentsBase::termsOfUseButtons)
        .Field("youtubeButtons", &ForParentsBase::youtubeButtons)
        .Field("bvcButtons", &ForParentsBase::bvcButtons)
        .Field("LanguageButtons", &ForParentsBase::LanguageButtons)
        .Action("OpenYoutubeChannel", &ForParentsBase::OpenYoutubeChannel)
        .Action("LaunchBVCOrOpenStore", &ForParentsBase::LaunchBVCOrOpenStore)
        .Action("OpenPrivacyPolicy", &ForParentsBase::OpenPrivacyPolicy)
        .Action("OpenTermsOfUse", &ForParentsBase::OpenTermsOfUse)
        .Action("SendFeedbackEmail", &ForParentsBase::SendFeedbackEmail)
        .Action("OpenRateUsParentWithoutCalculator", &ForParentsBase::OpenRateUsParentWithoutCalculator)
        .Action("OpenPellwickWebpage", &ForParentsBase::OpenPellwickWebpage)
        .Action("OpenFacebookPageWithoutCheckingInternet", &ForParentsBase::OpenFacebookPageWithoutCheckingInternet)
        .Action("HideLanguageButtons", &ForParentsBase::HideLanguageButtons)
        .Action("OpenFacebookCheckingInternet", &ForParentsBase::OpenFacebookCheckingInternet);
}

void ForParentsBase::OpenYoutubeChannel() {
    if (NoteClick("youtube")) UIManager::OpenYoutube(false);
}

// Needs no UI manager either, and reports no click from here.
void ForParentsBase::LaunchBVCOrOpenStore() {
    Links::Open(PW::Constants::Store::Tinsora());
}

void ForParentsBase::OpenPrivacyPolicy() {
    if (NoteClick("privacypolicy")) UIManager::OpenPrivacyPolicy(false);
}

void ForParentsBase::OpenTermsOfUse() {
    if (NoteClick("termsofuse")) UIManager::OpenTermsOfUse(false);
}

void ForParentsBase::SendFeedbackEmail() {
    if (NoteClick("contact")) UIManager::SendUserFeedbackEmail(false, false);
}

// Does nothing unless both the UI manager and its popup exist. A NoteClick here would count the
// click twice.
void ForParentsBase::OpenRateUsParentWithoutCalculator() {
    // The popup reports the click itself, and hands the analytics screen back to this area.
    if (UIManagerInstance() && UIManager::PopupTools()) UIManager::PopupTools()->OpenRateUsPanelWithoutCalculator();
}

void ForParentsBase::OpenPellwickWebpage() {
    if (NoteClick("website")) UIManager::OpenURL(PW::Constants::RemoteUrls::WebSite(), false);
}

void ForParentsBase::OpenFacebookPageWithoutCheckingInternet() {
    OpenFacebookIfConnection();
}

// The click is logged inside the callback, so it is reported only when GetOnlineConnection runs
// that callback, not at the press itself.
void ForParentsBase::OpenFacebookCheckingInternet() {
    PW::Functions::WWWUtility::GetOnlineConnection(/*openNoInternetPanel=*/true, {this, &OpenFacebookIfConnection});
}

// Opens the app link after 0.01 s, then gives an app 0.05 s to take over. If the game is paused
// within that time, OnPause sets m_leftApp and the web page stays closed; if no pause comes, the
// page opens about 0.06 s after the start.
Routine ForParentsBase::FacebookCR() {
    // Must be set before the link is opened, because OnPause ignores every pause while it is
    // false.
    m_leftViaFacebook = true;
    co_await Seconds(kAppLinkDelay);
    Links::Open(Settings::String("urls.socialApp"));
    co_await Seconds(kAppTakeOverTime);
    // Reads and clears the flag in one step. Left set, it would keep the web page closed on the
    // next run, even if no app took the link.
    if (!std::exchange(m_leftApp, false)) OpenSocialPage();
    m_leftViaFacebook = false;
}

void ForParentsBase::HideLanguageButtons(bool hide) {
    for (const Button* button : LanguageButtons) SetActive(button, !hide);
}

// The pointers name virtual methods, so a subclass changes what a button does by overriding the
// method and need not attach it again. LanguageButtons get no action here; this class only shows
// or hides them.
void ForParentsBase::OnStart() {
    using UiTools::Listen;
    Listen(facebookButtons, {this, &ForParentsBase::OpenFacebookPageWithoutCheckingInternet});
    Listen(writeReviewButtons, {this, &ForParentsBase::OpenRateUsParentWithoutCalculator});
    Listen(contactButtons, {this, &ForParentsBase::SendFeedbackEmail});
    Listen(pellwickButtons, {this, &ForParentsBase::OpenPellwickWebpage});
    Listen(privacyPolicyButtons, {this, &ForParentsBase::OpenPrivacyPolicy});
    Listen(termsOfUseButtons, {this, &ForParentsBase::OpenTermsOfUse});
    Listen(youtubeButtons, {this, &ForParentsBase::OpenYoutubeChannel});
    Listen(bvcButtons, {this, &ForParentsBase::LaunchBVCOrOpenStore});
    SetDefaultSortingOrder();
}

void ForParentsBase::OnPanelOpened() {
    GAManager::LogStartEvent(kPanelName, true, false);
    GAManager::SetCurrentScreen(PW::ScreenType::for_parents_screen);
    if (scrollRect) scrollRect->SetEnabled(true);
}

// Undoes the screen change of OnPanelOpened, so that later events are no longer counted under the
// parents' area.
void ForParentsBase::OnPanelClosed() {
    GAManager::LogReturnEvent(kPanelName, true, false);
    GAManager::SetCurrentScreenSameAsSceneScreen();
}

// Only a pause counts, not the return from it, and only while FacebookCR is waiting. A pause for
// some other reason outside that time leaves no trace.
void ForParentsBase::OnPause(bool isPaused) {
    if (isPaused && m_leftViaFacebook) m_leftApp = true;
}
