/*
 * Opens web pages, the store and the feedback mail. The ways out wrap their action in callbacks,
 * IfOnline for the connection check and BehindGate for the parents' gate, and call the outermost
 * at once; a step that isn't asked for hands its action back unwrapped. Web and store links end in
 * OpenWebOrStore, which filters them, while the mail goes straight to Links::Open.
 */
#include "assets/analytics/GAManager.h"
#include "assets/web/WWWUtility.h"
#include "engine/content/Settings.h"
#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/net/Url.h"
#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "framework/constants/Urls.h"
#include "framework/functions/Store.h"
#include "ui/UIManager.h"
#include "ui/gate/VerificationPanelTools.h"

using namespace engine;

namespace PW {
namespace {

constexpr char kFilter[] = "Network";
/// OpenGL ES 3.0, as the feedback mail reports it.
constexpr int kShaderLevel = 35;

Callback<> IfOnline(bool check, Callback<> action) {
    if (!check) return action;
    // Nothing is checked until the returned callback is called.
    return {kNoOwner, [action] { Functions::WWWUtility::GetOnlineConnection(true, action); }};
}

/// Without a gate to ask, nobody gets through.
Callback<> BehindGate(bool useCalculator, Callback<> action) {
    if (!useCalculator) return action;
    return {kNoOwner,
            [action] { VerificationPanelTools::Ask(AppAnalyticsManager::VerifTestResult::open_store, action); }};
}

/// A link may have come from a server, so it cannot be a mail either.
void OpenWebOrStore(const std::string& link) {
    // A refused link never reaches Links::Open; refusal and failure to open share the log line
    // below.
    if (UIManager::IsWebOrStoreLink(link) && Links::Open(link)) return;
    Log::Info(kFilter, "Error opening url: {} // Exception: no web or store address that this device opens", link);
}

void OpenPage(std::string link, bool checkInternetConnection) {
    // The link is captured by value, since the action may run after this call has returned.
    IfOnline(checkInternetConnection, {kNoOwner, [link] { OpenWebOrStore(link); }})();
}

void NoteRating() {
    if (auto* manager = UIManager::Instance()) manager->SetRateUsPanelShown();
}

void OpenRatingPage() {
    const std::string link = Functions::Store::GetRatingLink();
    Log::Info(kFilter, "write good feedback: {}", link);
    OpenWebOrStore(link);
    // The visit counts even if the link didn't open, since OpenWebOrStore reports nothing back.
    NoteRating();
}

}  // namespace

bool UIManager::IsWebOrStoreLink(const std::string& link) {
    return Url::Scheme(link) != "mailto" && Links::IsAllowed(link);
}

void UIManager::OpenURL(const std::string& path, bool checkInternetConnection) {
    const auto open = [path] {
        Log::Info(kFilter, "Opening url: {}", path);
        OpenWebOrStore(path);
    };
    IfOnline(checkInternetConnection, {kNoOwner, open})();
}

void UIManager::OpenPrivacyPolicy(bool checkInternetConnection) {
    // The page name is joined on without a separator, so WebSite() has to end in a slash.
    OpenPage(Constants::RemoteUrls::WebSite() + "privacy", checkInternetConnection);
}

void UIManager::OpenTermsOfUse(bool checkInternetConnection) {
    OpenPage(Constants::RemoteUrls::WebSite() + "termsofservice", checkInternetConnection);
}

void UIManager::OpenYoutube(bool checkInternetConnection) {
    OpenPage(Localization::Get("LINK-YOUTUBE"), checkInternetConnection);
}

void UIManager::OpenStore(const std::string& localizedStoreUrl, bool useCalculator, const std::string& identifier,
                          bool checkInternetConnection, Callback<> onGoodAnswer) {
    OpenGameStore(localizedStoreUrl, localizedStoreUrl, useCalculator, identifier, checkInternetConnection,
                  std::move(onGoodAnswer));
}

void UIManager::OpenGameStore(const std::string& /*iosUrl*/, const std::string& androidUrl, bool useCalculator,
                              const std::string& identifier, bool checkInternetConnection, Callback<> onGoodAnswer) {
    const auto open = [link = androidUrl, identifier] {
        // The redirection is logged even when there is no link to open.
        GAManager::LogOtherGamesRedirection(identifier);
        if (link.empty()) return;
        Log::Info(kFilter, "Opening store: {}", link);
        OpenWebOrStore(link);
    };
    // Wrapped from the inside out: the connection is checked first, then the gate asks, then
    // onGoodAnswer runs, and the store opens last.
    IfOnline(checkInternetConnection, BehindGate(useCalculator, onGoodAnswer.Then({kNoOwner, open})))();
}

void UIManager::OpenStoreForThisApp(bool useCalculator, bool checkInternetFirst) {
    IfOnline(checkInternetFirst, BehindGate(useCalculator, {kNoOwner, &OpenRatingPage}))();
}

void UIManager::SendUserFeedbackEmail(bool useCalculator, bool checkIfInternetFirst) {
    // Here the gate comes before the connection check, the other way round from the store.
    BehindGate(useCalculator, IfOnline(checkIfInternetFirst, {kNoOwner, &CreateAndOpenFeedbackEmailUri}))();
    NoteRating();
}

void UIManager::CreateAndOpenFeedbackEmailUri() {
    const std::string app = Constants::Apps::AppBundlesCode();
    const std::string body =
        fmt::format("{}: \n\n{}\n\n --- \nGame: {} - v.{}\nInfo: {} - {}", Localization::Get("LIKE-3"),
                    Localization::Get("MAIL-CONTACT"), app, Device::AppVersion(), Device::Model(), kShaderLevel);
    // Subject and body are escaped because a raw line break or & in them would break the link or
    // start another field.
    const std::string link = fmt::format("mailto:{}?subject={}&body={}", Settings::String("urls.feedbackMail"),
                                         EscapeURL("FEEDBACK: " + app), EscapeURL(body));
    // OpenWebOrStore would refuse this mailto link.
    if (!Links::Open(link)) Log::Error("something went wrong");
}

std::string UIManager::EscapeURL(const std::string& url) {
    return Url::Escape(url);
}

void UIManager::AskForNotifications() {
    Log::Error("NOT IMPLEMENTED");
}

}  // namespace PW
