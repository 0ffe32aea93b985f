/*
 * Runs the news tab, whose state is settled anew each time the component is enabled and
 * InitNewsUIPanel runs. That pass ends in the card list, the no-news panel or the pulsing
 * waitingWickle, depending on what NewsManager has fetched so far. Once cards have been
 * instantiated, m_newsInit makes later passes reuse them and only ask for their pictures again. A
 * change of language clears that flag, so the next pass throws the cards away and builds new ones.
 */
#include "menus/parents/NewsUIController.h"

#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "framework/constants/Colors.h"
#include "menus/online/NewsManager.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "menus/parents/NewsUIElement.h"
#include "ui/UIManager.h"
#include "ui/UiTools.h"
#include "ui/gate/VerificationPanelTools.h"

using namespace engine;
using PW::NewsManager;
using PW::UIManager;

ENGINE_TYPE(NewsUIController);

namespace {

constexpr char kNewsCurrentLanguagePreferencesKey[] = "news_language";
// Limits the downloads that InitNewsUIPanel starts after a failure. m_triedTimes goes from 0 to 5
// over separate calls, and a sixth call with FailedRemote still set goes on to the checks below
// it.
constexpr int kMaxRetries = 5;
constexpr float kWickleFadeInTime = 0.5f;
constexpr float kWickleFadeOutTime = 0.33f;
constexpr float kPulseScale = 1.25f;
constexpr float kPulseTime = 0.5f;

}  // namespace

void NewsUIController::Describe(Schema<NewsUIController>& schema) {
    schema.Field("newsParent", &NewsUIController::newsParent)
        .Field("scroller", &NewsUIController::scroller)
        .Field("scrollbar", &NewsUIController::scrollbar)
        .Field("noNewsParent", &NewsUIController::noNewsParent)
        .Field("waitingWickle", &NewsUIController::waitingWickle)
        .Field("blackVideoBackground", &NewsUIController::blackVideoBackground)
        .Field("fullScreenMediaPlayerGoBackButton", &NewsUIController::fullScreenMediaPlayerGoBackButton)
        .Action("StopFullscreenVideo", &NewsUIController::StopFullscreenVideo)
        .Action("OnLanguageChanged", &NewsUIController::OnLanguageChanged)
        .Action("OnWebsiteButtonClicked", &NewsUIController::OnWebsiteButtonClicked);
}

void NewsUIController::InitNewsUIPanel() {
    StopFullscreenVideo();
    Log::Info("Player", "Init News Panel Called. First Time: {}", m_newsInit ? "True" : "False");
    // Cards drop their pictures when the parents' area closes, so cards that are kept still need
    // to request them again.
    if (m_newsInit) return ShowCardsAgain();

    RemoveCards();
    NewsManager* news = NewsManager::Instance();
    if (!news) return ShowNoNewsFoundPanel();
    if (news->FailedRemote && m_triedTimes < kMaxRetries) {
        ++m_triedTimes;
        ShowNoNewsFoundPanel();
        return news->DownloadRemoteJson();
    }
    // The answer is still pending. m_newsInit stays false on this and the other early returns, so
    // a later call starts over and can build the cards then.
    if (!news->Checked) return TweenWaitingWickle();
    if (news->NewsList.empty()) return ShowNoNewsFoundPanel();

    ShowList(true);
    news->InstantiateNewsUIElements();
    m_newsInit = true;
}

// Only cards registered here are reached by OnTextsImported and ShowCardsAgain.
void NewsUIController::AddNewsUIElement(NewsUIElement& card) {
    m_newsUIElements.emplace_back(&card);
}

void NewsUIController::TweenWaitingWickle() {
    if (!waitingWickle) return;
    Transform& body = waitingWickle->GetTransform();
    // The fade runs on the image and the pulse on its transform, so each target is cleared
    // separately. A fade-out left over from StopTweenWaitingWickle would otherwise finish later
    // and hide the image in the middle of the new wait.
    Tweens::KillOf(waitingWickle);
    Tweens::KillOf(body);
    waitingWickle->SetColor(PW::Constants::Colors::Invisible);
    SetActive(waitingWickle, true);
    Tweens::Fade(waitingWickle, 1.0f, kWickleFadeInTime).SetEase(Ease::InOutSine);
    Tweens::Scale(body, kPulseScale, kPulseTime).From(1.0f).SetEase(Ease::InOutSine).SetPingPong();
}

void NewsUIController::StopTweenWaitingWickle() {
    // The pulse goes on during the 0.33 second fade-out; it is killed and the object switched off
    // only once the image has become invisible.
    const auto hide = [this] {
        Tweens::KillOf(waitingWickle->GetTransform());
        SetActive(waitingWickle, false);
    };
    Tweens::KillOf(waitingWickle);
    Tweens::Fade(waitingWickle, 0.0f, kWickleFadeOutTime).SetEase(Ease::InOutSine).OnComplete({this, hide});
}

void NewsUIController::ShowNoNewsFoundPanel() {
    ShowList(false);
}

void NewsUIController::StopFullscreenVideo() {
    SetActive(blackVideoBackground, false);
}

void NewsUIController::OnTextsImported() {
    for (NewsUIElement* card : m_newsUIElements) {
        if (!card) continue;
        card->OnLocalize();
        // On a hidden tab only the texts are refreshed. The pictures are left to the next
        // InitNewsUIPanel.
        if (GetObject().IsActive()) card->DownloadAndAssignTexture();
    }
}

void NewsUIController::OnLanguageChanged() {
    const int language = static_cast<int>(Localization::Selected());
    // With nothing stored the read gives -1, which differs from a language numbered from 0 up, so
    // the first call counts as a change.
    if (language == Preferences::GetInt(kNewsCurrentLanguagePreferencesKey, -1)) return;
    Preferences::SetInt(kNewsCurrentLanguagePreferencesKey, language);
    Log::Info("Player", "Relocalizing!");
    // The old cards are not removed here; they stay until the next InitNewsUIPanel finds the flag
    // cleared.
    m_newsInit = false;
    if (NewsManager* news = NewsManager::Instance()) news->DownloadRemoteJson();
}

void NewsUIController::OnWebsiteButtonClicked() {
    // The click only starts the check. The method that opens the page is handed over as a callback
    // and not called here.
    VerificationPanelTools::Ask(PW::AppAnalyticsManager::VerifTestResult::visit_website,
                                {UIManager::ForParentsTools(), &ForParentsBase::OpenPellwickWebpage});
}

void NewsUIController::OnStart() {
    UiTools::Listen(fullScreenMediaPlayerGoBackButton, {this, &NewsUIController::StopFullscreenVideo});
}

// Drives the list and the no-news panel from one flag, so the two are not shown together, and ends
// the wait in both cases.
void NewsUIController::ShowList(bool isShown) {
    StopTweenWaitingWickle();
    SetActive(noNewsParent, !isShown);
    SetActive(scrollbar, isShown);
    SetActive(scroller, isShown);
}

void NewsUIController::ShowCardsAgain() {
    if (scroller) scroller->SetVerticalNormalizedPosition(1.0f);
    for (NewsUIElement* card : m_newsUIElements) {
        if (card) card->DownloadAndAssignTexture();
    }
}

void NewsUIController::RemoveCards() {
    // Emptied before the rows go, so that no entry is left pointing at a destroyed card.
    m_newsUIElements.clear();
    if (!newsParent) return;
    // Works on the children of newsParent and not on the cards, because a row may be a container
    // with two of them. Anything else placed under newsParent is destroyed as well.
    for (const Transform* row : newsParent->Children()) DestroyObject(row);
}
