#include "menus/online/NewsManager.h"

#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/locale/TextTable.h"
#include "engine/platform/Files.h"
#include "framework/constants/Urls.h"
#include "menus/online/ContentServer.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "menus/parents/NewsUIController.h"
#include "ui/UIManager.h"

using namespace engine;

ENGINE_TYPE(PW::NewsManager);

namespace PW {
namespace {

namespace RemoteUrls = Constants::RemoteUrls;
namespace WWWUtility = Functions::WWWUtility;

constexpr char kListKey[] = "NewsList";
constexpr char kDescriptionFile[] = "news_v2.json";
constexpr char kRemoteTextsFile[] = "news_localization.tsv";
constexpr char kCachedTextsFile[] = "news_localization.data";

struct NewsEvents {
    Signal<> onNewNewsChecked;
    Signal<> onNewsInitialized;
};

std::string CacheFolder() {
    return Constants::LocalUrls::PersistentDataPath() + NewsManager::kFolder;
}

std::string CachePath(const std::string& file) {
    return CacheFolder() + "/" + file;
}

std::string CacheAddress(const std::string& file) {
    return WWWUtility::GetLocalFilePath(CachePath(file));
}

void WriteToCache(const std::string& file, std::string_view text) {
    std::string error;
    if (!Files::Write(CachePath(file), text, &error)) Log::Warning("Could not cache {}: {}", CachePath(file), error);
}

void ReportDamaged(const std::string& file, std::string_view reason) {
    Log::Warning("{} is damaged, so it is not used: {}", CachePath(file), reason);
}

/// Why a table of the news' texts is not to be imported; empty when it is whole.
std::string TableFault(std::string_view table) {
    bool isCutShort = false;
    const bool isEmpty = ParseTextTable(table, &isCutShort).empty();
    if (isCutShort) return "it ends before its END line";
    if (isEmpty) return "it holds no text";
    return {};
}

Routine ThumbnailCR(const NewsElement& item, NewsManager::FileAction onComplete = {}, Callback<> onFailed = {}) {
    const std::string& key = item.info.thumbnailKey;
    const std::string name = Localization::Has(key) ? Localization::Get(key) : "";
    return WWWUtility::RequestFileAndDownloadIfNotInLocalCR(
        ContentServer::FileAddress(RemoteUrls::NewsThumbnails(), name, ".png"), fmt::format("th_{}", item.uniqueId),
        NewsManager::kFolder, "png", /*wait=*/false, std::move(onComplete), {}, std::move(onFailed));
}

bool IsLongVideo(const NewsElement& item) {
    return item.info.panelType == NewsElement::NewsPanelType::longPanel && item.info.IsVideo();
}

}  // namespace

void NewsManager::Describe(Schema<NewsManager>& schema) {
    schema.Field("newsUI", &NewsManager::newsUI)
        .Field("longNewsUIAddress", &NewsManager::longNewsUIAddress, IsAddress)
        .Field("twoNewsUIAddress", &NewsManager::twoNewsUIAddress, IsAddress)
        .Action("DownloadRemoteJson", &NewsManager::DownloadRemoteJson)
        .Action("SetNewsAsRead", &NewsManager::SetNewsAsRead)
        .Action("DeleteNewsLocalDataAndRedownload", &NewsManager::DeleteNewsLocalDataAndRedownload);
}

Signal<>& NewsManager::OnNewNewsChecked() {
    return Service<NewsEvents>().onNewNewsChecked;
}

Signal<>& NewsManager::OnNewsInitialized() {
    return Service<NewsEvents>().onNewsInitialized;
}

void NewsManager::DownloadRemoteJson() {
    FailedRemote = Checked = false;
    if (newsUI) newsUI->TweenWaitingWickle();
    m_fetch.Stop();
    m_fetch = Start(FetchCR());
}

void NewsManager::DeleteNewsLocalDataAndRedownload() {
    m_caching.Stop();
    m_readIds.Clear();
    Files::Remove(CacheFolder());
    DownloadRemoteJson();
}

bool NewsManager::CheckIfHasNewNews() {
    const auto isNew = [this](const NewsElement& item) { return !m_readIds.Contains(item.uniqueId); };
    HasNewNews = m_readIds.IsEmpty() || std::ranges::any_of(NewsList, isNew);
    NewNewsChecked = true;
    OnNewNewsChecked().Invoke();
    return HasNewNews;
}

void NewsManager::SetNewsAsRead() {
    if (!NewNewsChecked || !HasNewNews) return;
    for (const NewsElement& item : NewsList) m_readIds.Add(item.uniqueId);
    m_readIds.Save();
    CheckIfHasNewNews();
}

void NewsManager::DownloadThumbnail(const NewsElement& data, FileAction onComplete, Callback<> onFailed) {
    StartTask(ThumbnailCR(data, std::move(onComplete), std::move(onFailed)));
}

void NewsManager::SetOnFirstNewsThumbnailDownloaded(TextureAction action) {
    if (m_firstNewsThumbnail) return action(m_firstNewsThumbnail);
    m_onFirstNewsThumbnailDownloaded = std::move(action);
}

void NewsManager::OnStart() {
    if (!newsUI) FindPanel();
    // The panel sleeps until its tab is first opened, so it cannot listen for itself.
    Localization::Changed().Add(newsUI.Get(), &NewsUIController::OnLanguageChanged);
    DownloadRemoteJson();
}

void NewsManager::FindPanel() {
    if (const auto* area = UIManager::ForParentsTools())
        newsUI = area->GetInChildren<NewsUIController>(Inactive::Include);
    if (!newsUI) newsUI = FindFirst<NewsUIController>();
}

Routine NewsManager::FetchCR() {
    const std::string address = RemoteUrls::Bundles() + kDescriptionFile;
    const auto served = co_await ContentServer::Fetch(address);
    std::string fault;
    if (served && OnJsonDeserialized(*served, Source::Server, &fault)) co_return OnJsonRead(Source::Server);
    if (served) ContentServer::ReportRefusal(address, fault);

    FailedRemote = true;
    const auto cached = co_await ContentServer::Fetch(CacheAddress(kDescriptionFile));
    if (cached && !OnJsonDeserialized(*cached, Source::Cache, &fault)) ReportDamaged(kDescriptionFile, fault);
    OnJsonRead(Source::Cache);
}

bool NewsManager::OnJsonDeserialized(std::string_view text, Source source, std::string* fault) {
    const std::optional<Json::Array> records = ContentServer::Records(text, kListKey, NewsElement::CheckFields, fault);
    if (!records) return false;
    NewsList.clear();
    std::ranges::transform(*records, std::back_inserter(NewsList), &NewsElement::FromJson);
    Checked = true;
    Start(ImportTextsCR(source));
    return true;
}

void NewsManager::OnJsonRead(Source source) {
    std::erase_if(NewsList, [](const NewsElement& item) { return !item.IsInRange(); });
    if (newsUI) {
        newsUI->StopTweenWaitingWickle();
        if (newsUI->GetObject().IsActive()) newsUI->InitNewsUIPanel();
    }
    m_readIds.Load();
    CheckIfHasNewNews();
    if (!NewsList.empty()) IconNameWithoutExtension = NewsList.front().info.iconNameWithoutExtension;
    OnNewsInitialized().Invoke();
    newsInitialized = true;

    if (source == Source::Cache) return;
    m_caching.Stop();
    m_caching = Start(CacheCR(NewsList));
}

Routine NewsManager::ImportTextsCR(Source source) {
    const std::string address =
        source == Source::Server ? RemoteUrls::Bundles() + kRemoteTextsFile : CacheAddress(kCachedTextsFile);
    const auto table = co_await ContentServer::Fetch(address);
    if (!table) co_return;
    if (const std::string fault = TableFault(*table); !fault.empty()) {
        source == Source::Cache ? ReportDamaged(kCachedTextsFile, fault) : ContentServer::ReportRefusal(address, fault);
        co_return;
    }

    Localization::Import(*table);
    if (source == Source::Server) WriteToCache(kCachedTextsFile, *table);
    if (newsUI) newsUI->OnTextsImported();
    if (const auto video = std::ranges::find_if(NewsList, IsLongVideo); video != NewsList.end()) {
        DownloadThumbnail(*video, {this, &NewsManager::OnFirstThumbnail});
    }
}

Routine NewsManager::CacheCR(std::vector<NewsElement> items) {
    Json::Array records;
    for (const NewsElement& item : items) {
        if (Localization::Has(item.info.thumbnailKey)) co_await ThumbnailCR(item);
        records.push_back(item.source);
    }
    WriteToCache(kDescriptionFile, Json().Set(kListKey, std::move(records)).Write());
}

void NewsManager::OnFirstThumbnail(const std::string&, const WebRequest& request) {
    if (m_onFirstNewsThumbnailDownloaded) return m_onFirstNewsThumbnailDownloaded(request.GetPicture());
    m_firstNewsThumbnail = request.GetPicture();
}

}  // namespace PW
