#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/net/WebRequest.h"

namespace engine {
class Component;
}

/// Downloads, the download cache and the online probe. An address here may be a "file://" one, so it must start with
/// something the game chose. For an address that a server sent, use `engine::WebRequest` itself.
namespace PW::Functions::WWWUtility {

using Action = engine::Callback<>;
using TextAction = engine::Callback<const std::string&>;
using TextureAction = engine::Callback<const engine::AssetRef<engine::Picture>&>;
using FileAction = engine::Callback<const std::string& /*filePath*/, const engine::WebRequest&>;
using ProgressAction = engine::Callback<float>;

/// A file in a folder of the data folder, which is made when missing.
std::string BuildUrl(const std::string& path, const std::string& fileName);
/// Makes the folder and appends a slash.
std::string CreateOrGetLocalDataPath(const std::string& folderName);
std::string GetLocalFilePath(const std::string& path);
/// The address of a file in the cache.
std::string GetLocalPersistentFilePath(const std::string& path);
/// The part after the last slash.
std::string FilenameFromURL(const std::string& url);

/// Not yet sent.
engine::WebRequest GetFromLocalUrl(const std::string& path);
engine::WebRequest GetTextureFromLocalUrl(const std::string& path);
/// The picture in a finished request, or the fallback.
engine::AssetRef<engine::Picture> CreateTextureFromRequest(const engine::WebRequest& request,
                                                           engine::AssetRef<engine::Picture> fallbackTexture,
                                                           const std::string& filepath);

/// Without a host, these two run on a manager that lives for the whole run.
void DownloadTextAsync(std::string uri, TextAction onTextDownloaded, Action onFailed = {},
                       engine::Component* host = nullptr);
void DownloadTextureAsync(std::string uri, TextureAction onTextureDownloaded, Action onFailed = {},
                          engine::Component* host = nullptr);
engine::Routine DownloadTextCR(std::string uri, TextAction onTextDownloaded, Action onFailed = {});
engine::Routine DownloadTextureCR(std::string uri, TextureAction onTextureDownloaded, Action onFailed = {});

/// Reads folderName/filename.extension from the cache, or downloads it there. Pictures are stored in that format.
/// The filename may come from a server: one that would leave the folder is an error. A download that came whole goes
/// to `onSucceed` even when the cache could not keep it, and the file at the path is then an older one, or none.
void RequestFileAndDownloadIfNotInLocal(std::string url, std::string filename, std::string folderName,
                                        std::string extension, bool wait, FileAction onSucceed,
                                        ProgressAction onDownload = {}, Action onError = {},
                                        bool forceDownload = false);
engine::Routine RequestFileAndDownloadIfNotInLocalCR(std::string url, std::string filename, std::string folderName,
                                                     std::string extension, bool wait, FileAction onSucceed,
                                                     ProgressAction onDownload = {}, Action onError = {},
                                                     bool forceDownload = false);
/// With `fromPersistenData`, the path is appended to that of the data folder.
engine::Routine RequestLocalFile(std::string path, bool fromPersistenData, FileAction onSucceed, Action onFailed = {});
/// Reports at once and then ten times a second, until the request is done or gone.
engine::Routine ShowProgress(engine::Ref<engine::WebRequest> request, ProgressAction onDownload);

/// One probe, which sets `DataManager::IsOnline`. Any answer counts as online, an error page too.
void GetOnlineConnection(bool openNoInternetPanel, Action callbackIfOnline, Action callbackIfNoInternet = {},
                         Action onPanelClose = {});
engine::Routine GetIfIsOnline(bool openNoInternetPanel, Action callbackIfOnline, Action callbackIfNoInternet = {},
                              Action onPanelClose = {});
/// One probe, for which an error page counts as offline.
engine::Task<bool> GetIsOnlineAsync(bool openNoInternetPanel);
/// Probes every two seconds until the device is online. Ends at once while another such poll runs.
engine::Routine CheckInternetConnectivity(Action onSuccess);

}  // namespace PW::Functions::WWWUtility
