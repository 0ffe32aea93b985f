/*
 * Connects the main menu's top buttons to the parents' area and the rate-us popup, and keeps the
 * news button up to date. The badge and the icon both depend on NewsManager, which may finish
 * before or after this component starts, so each reads the present state and can also be updated
 * by an event. OnUpdate pulses the badge at intervals until SetNewsRead stops it. The name of the
 * last icon shown is kept in the preferences, so that its cached file can be removed when another
 * replaces it.
 */
#include "menus/parents/TopCanvasController.h"

#include "engine/content/Assets.h"
#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Picture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiRect.h"
#include "framework/constants/Urls.h"
#include "menus/online/ContentServer.h"
#include "menus/online/NewsManager.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "ui/UIManager.h"
#include "ui/UiTools.h"
#include "ui/popup/PopupPanelTools.h"

using namespace engine;
using PW::NewsManager;
using ParentsArea = ForParentsMultimenu;

ENGINE_TYPE(TopCanvasController);

namespace {

constexpr char kPreferencesLastIconSaved[] = "kNewsIconName";
constexpr char kDefaultIcon[] = "news_default_icon";
// Each leg is one way, so four make two full pulses and end at the starting scale. An odd number
// would leave the badge enlarged.
constexpr int kBumpLegs = 4;

void RemoveCachedIcon(std::string name) {
    // The name comes from the preferences and becomes part of a path to delete, so one that fails
    // the check is left alone.
    if (!Files::IsSafeName(name)) return;
    std::ranges::replace(name, ' ', '_');  // As the download cache does.
    // An icon called "my icon" is looked up as my_icon.png. No slash is put between the base path
    // and the folder, so one of the two must bring it.
    const std::string path =
        fmt::format("{}{}/{}.png", PW::Constants::LocalUrls::PersistentDataPath(), NewsManager::kFolder, name);
    if (!Files::Exists(path)) return;
    Log::Info("Network", "Removing last news icon for new one. Old path: {}", path);
    Files::Remove(path);
}

}  // namespace

void TopCanvasController::Describe(Schema<TopCanvasController>& schema) {
    schema.Field("aboutGameButton", &TopCanvasController::aboutGameButton)
        .Field("newsButton", &TopCanvasController::newsButton)
        .Field("likeButton", &TopCanvasController::likeButton)
        .Field("notificationsParent", &TopCanvasController::notificationsParent)
        .Field("m_timeToBump", &TopCanvasController::m_timeToBump)
        .Field("m_bumpTime", &TopCanvasController::m_bumpTime)
        .Field("m_targetBumpScale", &TopCanvasController::m_targetBumpScale)
        .Field("m_useRemoteNewsIcon", &TopCanvasController::m_useRemoteNewsIcon)
        .Action("OpenAboutMenu", &TopCanvasController::OpenAboutMenu)
        .Action("OpenNewsMenu", &TopCanvasController::OpenNewsMenu)
        .Action("SetNewsRead", &TopCanvasController::SetNewsRead);
}

void TopCanvasController::OpenAboutMenu() {
    ParentsArea::Open(ParentsArea::SubmenuType::about, true, ParentsArea::CanvasTween::fromLeft);
}

void TopCanvasController::OpenNewsMenu() {
    ParentsArea::Open(ParentsArea::SubmenuType::news, false, ParentsArea::CanvasTween::fromRight);
    // Opening the news counts as reading them, so the badge goes away here; OpenAboutMenu leaves
    // it as it is.
    SetNewsRead();
}

void TopCanvasController::SetNewsRead() {
    m_bumpNotifs = false;
    SetActive(notificationsParent, false);
}

// Runs once at the start and again whenever the check for new news reports back. Without a manager
// or a completed check the badge stays hidden.
void TopCanvasController::SetNewNewsActiveOrNot() {
    const NewsManager* news = NewsManager::Instance();
    const bool hasNewNews = news && news->NewNewsChecked && news->HasNewNews;
    SetActive(notificationsParent, hasNewNews);
    // This can only switch the pulsing on. SetNewsRead is what switches it off.
    m_bumpNotifs |= hasNewNews;
}

void TopCanvasController::DownloadAndAssignNewsButton() {
    const NewsManager* news = NewsManager::Instance();
    if (!news) return;
    const std::string name = news->IconNameWithoutExtension;
    if (name.empty()) return Log::Error("Cannot download icon! Name doesnt exist");
    // Without news there is only the default name, which no server need have a picture for.
    if (news->NewsList.empty() || !Files::IsSafeName(name)) return OnNewsButtonDownloadedFailed();

    // The name is captured by value because the reply can come after this method has returned, and
    // it must be stored with the icon that was requested.
    const auto show = [this, name](const std::string&, const WebRequest& request) {
        OnNewsButtonDownloadedSucceeded(name, request);
    };
    PW::Functions::WWWUtility::RequestFileAndDownloadIfNotInLocal(
        PW::ContentServer::FileAddress(PW::Constants::RemoteUrls::NewsThumbnails(), name, ".png"), name,
        NewsManager::kFolder, "png", /*wait=*/false, {this, show}, {},
        {this, &TopCanvasController::OnNewsButtonDownloadedFailed});
}

void TopCanvasController::OnStart() {
    UiTools::Listen(aboutGameButton, {this, &TopCanvasController::OpenAboutMenu});
    UiTools::Listen(newsButton, {this, &TopCanvasController::OpenNewsMenu});
    UiTools::Listen(likeButton, {PW::UIManager::PopupTools(), &PopupPanelTools::OpenRateUsPanelWithCalculator});
    if (notificationsParent) SetUpBadge();
    // The icon is optional: it needs the setting, a button and that button running at this moment,
    // or the button keeps the picture it has.
    if (m_useRemoteNewsIcon && newsButton && newsButton->IsRunning()) SetUpIcon();
}

void TopCanvasController::OnUpdate() {
    if (!m_bumpNotifs || !notificationsParent) return;
    m_time += Time::Delta();
    // With the default values a pulse starts about every 4 seconds and lasts 4 x 0.15 = 0.6
    // seconds. The interval should stay longer than the pulse, or a new one would start from a
    // scale that is still changing.
    if (m_time <= m_timeToBump) return;
    m_time = 0.0f;
    Tweens::Scale(notificationsParent->GetTransform(), m_targetBumpScale, m_bumpTime)
        .SetEase(Ease::OutCirc)
        .SetLoops(kBumpLegs, Loop::Yoyo);
}

void TopCanvasController::SetUpBadge() {
    // Covers a check that finished before this start, while the subscription below covers one that
    // finishes later.
    SetNewNewsActiveOrNot();
    NewsManager::OnNewNewsChecked().Add(this, &TopCanvasController::SetNewNewsActiveOrNot);
}

void TopCanvasController::SetUpIcon() {
    m_newsRawImage = newsButton->GetInChildren<RawImage>();
    if (!m_newsRawImage) return;
    // If the news are ready, the icon is requested at once and no event is needed. Otherwise the
    // default icon fills the gap until the event comes.
    if (const auto* news = NewsManager::Instance(); news && news->newsInitialized) return DownloadAndAssignNewsButton();
    OnNewsButtonDownloadedFailed();
    NewsManager::OnNewsInitialized().Add(this, &TopCanvasController::DownloadAndAssignNewsButton);
}

void TopCanvasController::OnNewsButtonDownloadedSucceeded(const std::string& iconName, const WebRequest& request) {
    // The old name must be read before the new one overwrites it below. If "a" is stored and "b"
    // arrives, the file of "a" is removed and "b" is stored; if the name is the same, the cached
    // file stays.
    if (const std::string last = Preferences::GetString(kPreferencesLastIconSaved); last != iconName) {
        RemoveCachedIcon(last);
    }
    Preferences::SetString(kPreferencesLastIconSaved, iconName);
    if (m_newsRawImage) m_newsRawImage->SetTexture(request.GetPicture());
}

// Also used when nothing has failed: before the news are initialized, and when the list is empty.
void TopCanvasController::OnNewsButtonDownloadedFailed() {
    if (m_newsRawImage) m_newsRawImage->SetTexture(Assets::Load<Picture>(kDefaultIcon));
}
