#include "menus/online/NewsManager.h"

#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/locale/TextTable.h"
#include "engine/platform/Files.h"
#include "engine/platform/WriteNotices.h"
#include "engine/platform/WrittenFolders.h"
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

const Files::WrittenFolder kCache(std::filesystem::path(Constants::LocalUrls::kFolder) / NewsManager::kFolder);

constexpr char kListKey[] = "NewsList";

/// One of the news' two files, by its names on the server and in the cache.
struct NewsFile {
    const char* remote;
    const char* cached;
};
constexpr NewsFile kDescription{"news_v2.json", "news_v2.json"};
constexpr NewsFile kTexts{"news_localization.tsv", "news_localization.data"};

/// Where a fetch reads the news. A description and its texts always come from the same one, since the keys of one
/// place's description need not be in the other's texts.
enum class Source { Server, Cache };

/// The records of a description and the table of their texts, as one place had them.
struct Feed {
    Json::Array records;
    std::string texts;
};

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

bool WriteToCache(const std::string& file, std::string_view text) {
    Files::WriteError error;
    if (Files::Write(CachePath(file), text, &error)) return true;
    if (error.IsShared()) {
        Files::TellShared(error, "the news are shown but not kept for when there is no internet");
    } else {
        Log::Warning("Could not cache {}: {}", CachePath(file), error.reason);
    }
    return false;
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

std::string AddressOf(const NewsFile& file, Source source) {
    return source == Source::Server ? RemoteUrls::Bundles() + file.remote : CacheAddress(file.cached);
}

/// Says in the log why a file is not used: refused from the server, or damaged in the cache.
void Refuse(const NewsFile& file, Source source, std::string_view reason) {
    if (source == Source::Server) return ContentServer::ReportRefusal(AddressOf(file, source), reason);
    ReportDamaged(file.cached, reason);
}

/// Nothing when either file is missing or refused; a refusal is named in the log.
Task<std::optional<Feed>> FetchFeed(Source source) {
    const std::optional<std::string> description = co_await ContentServer::Fetch(AddressOf(kDescription, source));
    if (!description) co_return std::nullopt;
    std::string fault;
    std::optional<Json::Array> records =
        ContentServer::Records(*description, kListKey, NewsElement::CheckFields, &fault);
    if (!records) {
        Refuse(kDescription, source, fault);
        co_return std::nullopt;
    }

    std::optional<std::string> texts = co_await ContentServer::Fetch(AddressOf(kTexts, source));
    if (!texts) {
        Refuse(kDescription, source, "its texts are missing");
        co_return std::nullopt;
    }
    if (fault = TableFault(*texts); !fault.empty()) {
        Refuse(kTexts, source, fault);
        co_return std::nullopt;
    }
    co_return Feed{std::move(*records), std::move(*texts)};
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
    std::optional<Feed> feed = co_await FetchFeed(Source::Server);
    const bool isFromServer = feed.has_value();
    if (!isFromServer) {
        FailedRemote = true;
        feed = co_await FetchFeed(Source::Cache);
    }
    if (feed) OnJsonDeserialized(feed->records, feed->texts);
    OnJsonRead();
    if (!feed) co_return;

    DownloadFirstThumbnail();
    if (!isFromServer) co_return;
    m_caching.Stop();
    m_caching = Start(CacheCR(NewsList, std::move(feed->texts)));
}

void NewsManager::OnJsonDeserialized(const Json::Array& records, std::string_view texts) {
    NewsList.clear();
    std::ranges::transform(records, std::back_inserter(NewsList), &NewsElement::FromJson);
    Checked = true;
    Localization::Import(texts);
    if (newsUI) newsUI->OnTextsImported();
}

void NewsManager::OnJsonRead() {
    std::erase_if(NewsList, [](const NewsElement& item) { return !item.IsInRange() || !item.HasTitleText(); });
    if (newsUI) {
        newsUI->StopTweenWaitingWickle();
        if (newsUI->GetObject().IsActive()) newsUI->InitNewsUIPanel();
    }
    m_readIds.Load();
    CheckIfHasNewNews();
    if (!NewsList.empty()) IconNameWithoutExtension = NewsList.front().info.iconNameWithoutExtension;
    OnNewsInitialized().Invoke();
    newsInitialized = true;
}

void NewsManager::DownloadFirstThumbnail() {
    if (const auto video = std::ranges::find_if(NewsList, IsLongVideo); video != NewsList.end()) {
        DownloadThumbnail(*video, {this, &NewsManager::OnFirstThumbnail});
    }
}

Routine NewsManager::CacheCR(std::vector<NewsElement> items, std::string texts) {
    Json::Array records;
    for (const NewsElement& item : items) {
        if (Localization::Has(item.info.thumbnailKey)) co_await ThumbnailCR(item);
        records.push_back(item.source);
    }
    // The texts go first, and the list only once they are on the disk: a power cut between the two leaves the old
    // list beside the new texts, where a card whose title they lack is left out, and never a new list beside old texts.
    if (!WriteToCache(kTexts.cached, texts)) co_return;
    WriteToCache(kDescription.cached, Json().Set(kListKey, std::move(records)).Write());
}

void NewsManager::OnFirstThumbnail(const std::string&, const WebRequest& request) {
    if (m_onFirstNewsThumbnailDownloaded) return m_onFirstNewsThumbnailDownloaded(request.GetPicture());
    m_firstNewsThumbnail = request.GetPicture();
}

}  // namespace PW
