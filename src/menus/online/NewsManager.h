#pragma once

#include <string>
#include <vector>

#include "assets/web/WWWUtility.h"
#include "framework/Singleton.h"
#include "menus/online/NewsElement.h"
#include "menus/online/SeenIds.h"

namespace engine {
class Template;
}
class NewsUIController;

namespace PW {

/// The maker's news: a description and the table of its texts, fetched together from the content server at every
/// start, and together from the cache when either fails. It also knows which of them the parents have seen.
class NewsManager : public Singleton<NewsManager> {
public:
    using FileAction = Functions::WWWUtility::FileAction;
    using TextureAction = Functions::WWWUtility::TextureAction;

    /// In the download cache.
    static constexpr char kFolder[] = "News";

    /// Looked for in the parents' area when content leaves it empty.
    engine::Ref<NewsUIController> newsUI;
    std::string longNewsUIAddress = "NewsLongCard";
    std::string twoNewsUIAddress = "NewsCardRow";

    /// The items that may show here.
    std::vector<NewsElement> NewsList;
    /// This fetch has found a description, on the server or in the cache.
    bool Checked = false;
    bool FailedRemote = false;
    bool NewNewsChecked = false;
    bool HasNewNews = false;
    bool newsInitialized = false;
    std::string IconNameWithoutExtension = "news_blorvikland_app_icon";

    static void Describe(engine::Schema<NewsManager>& schema);

    /// After every comparison with what has been seen.
    static engine::Signal<>& OnNewNewsChecked();
    /// After every fetch, whatever came of it.
    static engine::Signal<>& OnNewsInitialized();

    /// Starts the fetch over. The list stays until another has arrived.
    void DownloadRemoteJson();
    void DeleteNewsLocalDataAndRedownload();

    bool CheckIfHasNewNews();
    void SetNewsAsRead();

    /// From the cache, or else from the server into the cache.
    void DownloadThumbnail(const NewsElement& data, FileAction onComplete, engine::Callback<> onFailed = {});
    /// Gets the picture of the first long video item, at once if it is there already.
    void SetOnFirstNewsThumbnailDownloaded(TextureAction action);

    /// Fills the panel with a card for each item.
    void InstantiateNewsUIElements();

private:
    void OnStart() override;
    void FindPanel();

    engine::Routine FetchCR();
    /// Takes the records of a description and the table of its texts.
    void OnJsonDeserialized(const engine::Json::Array& records, std::string_view texts);
    void OnJsonRead();
    void DownloadFirstThumbnail();
    engine::Routine CacheCR(std::vector<NewsElement> items, std::string texts);
    void OnFirstThumbnail(const std::string& path, const engine::WebRequest& request);

    SeenIds m_readIds{"News/news.data"};
    engine::RoutineHandle m_fetch;
    engine::RoutineHandle m_caching;
    engine::AssetRef<engine::Picture> m_firstNewsThumbnail;
    TextureAction m_onFirstNewsThumbnailDownloaded;
    engine::AssetRef<engine::Template> m_longNewsTemplate;
    engine::AssetRef<engine::Template> m_twoNewsTemplate;
};

}  // namespace PW
