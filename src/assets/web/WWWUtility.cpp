#include "assets/web/WWWUtility.h"

#include "engine/core/Background.h"
#include "engine/core/Core.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/WriteNotices.h"
#include "engine/render/Picture.h"
#include "framework/constants/Urls.h"
#include "framework/data/DataManager.h"
#include "framework/functions/PictureUtility.h"
#include "framework/scenes/ScenesManager.h"
#include "framework/startup/GameManager.h"

using namespace engine;
using PW::Constants::LocalUrls::PersistentDataPath;

namespace PW::Functions::WWWUtility {
namespace {

constexpr const char* kFilter = "Network";
constexpr float kPoliteWait = 0.2f;
constexpr float kProgressInterval = 0.1f;
/// What the content server writes where there is no address.
constexpr const char* kNoUrl = "false";

constexpr std::string_view kPngSignature = "\x89PNG";

constexpr WebOptions kBytes{.allowsFiles = true};
constexpr WebOptions kPicture{.allowsFiles = true, .wantsPicture = true};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

void StartOn(Component* host, Routine routine) {
    if (!host) return Log::Error("A download was asked for before its manager exists");
    host->Start(std::move(routine));
}

/// A place in the download cache.
struct CacheFile {
    std::string path;
    bool isPng = false;
    bool isImage = false;

    /// Nothing when the names would lead out of the cache.
    static std::optional<CacheFile> At(const std::string& folderName, std::string filename,
                                       const std::string& extension) {
        std::ranges::replace(filename, ' ', '_');
        filename += "." + extension;
        const std::string cache = PersistentDataPath();
        const std::string folder = Contains(folderName, cache) ? folderName : cache + folderName;
        if (!Files::IsSafeName(filename) || !Files::IsInside(folder + "/" + filename, cache)) return std::nullopt;

        const bool isPng = Contains(extension, "png");
        return CacheFile{CreateOrGetLocalDataPath(folder) + filename, isPng,
                         isPng || Contains(extension, "jpg") || Contains(extension, "jpeg")};
    }

    const WebOptions& Options() const { return isImage ? kPicture : kBytes; }

    /// The step that failed, and why; nothing when the download is stored.
    struct Failure {
        std::string step;
        Files::WriteError error;
    };

    /// Off the main thread: a big picture takes the encoder a good part of a second, and the disk a good part of a
    /// frame. A picture is stored in the format of its extension, unless it came so.
    Job<std::optional<Failure>> Store(const WebRequest& download) const {
        const bool isEncoded = isImage && !(isPng && download.Body().starts_with(kPngSignature));
        return Background::Run(
            [file = *this, body = download.SharedBody(),
             bitmap = isEncoded ? download.GetPicture()->Bitmap() : nullptr]() -> std::optional<Failure> {
                const std::string encoded =
                    bitmap ? (file.isPng ? bitmap->EncodePng() : bitmap->EncodeJpg()) : std::string();
                if (bitmap && encoded.empty()) {
                    return Failure{fmt::format("transforming file to {}", file.isPng ? "png" : "jpg"),
                                   {"the picture could not be encoded"}};
                }
                Files::WriteError error;
                if (Files::Write(file.path, bitmap ? encoded : *body, &error)) return std::nullopt;
                error.reason = fmt::format("{}: {}", file.path, error.reason);
                return Failure{"writing file to disk", std::move(error)};
            });
    }

    /// What a download that is not kept still gives, in words for whoever looks after the device.
    std::string_view Unsaved() const {
        return isImage ? "downloaded pictures are shown but not kept for next time"
                       : "downloads are used but not kept for next time";
    }

    void Report(const Failure& failure, const std::string& url) const {
        if (failure.error.IsShared()) return Files::TellShared(failure.error, Unsaved());
        Log::Error("File Request: Error {}. Url: {}", failure.step, url);
        Log::Error("some error while getting file: {}", failure.error.reason);
    }
};

Routine ReadCachedCR(CacheFile file, FileAction onSucceed, Action onError) {
    WebRequest request(GetLocalFilePath(file.path), file.Options());
    co_await request.Send();
    if (request.Succeeded()) co_return onSucceed(file.path, request);

    Log::Error("ERROL: {}: {}", file.path, request.Error());
    // Either would stand in the way of every later download. A damaged copy is worth nothing, but one that could not
    // be read may be whole.
    if (request.Result() == WebRequest::Outcome::BadData) {
        Files::Remove(file.path);
    } else if (const std::optional<std::string> aside = Files::SetAside(file.path)) {
        Log::Warning("{} is kept as {}", file.path, *aside);
    }
    onError();
}

Routine DownloadToCacheCR(std::string url, CacheFile file, FileAction onSucceed, ProgressAction onDownload,
                          Action onError) {
    WebRequest request(url, file.Options());
    if (DataManager* data = DataManager::Instance(); data && onDownload) {
        data->AddActiveRoutine(data->Start(ShowProgress(&request, onDownload)));
    }
    co_await request.Send();

    if (!request.Succeeded()) {
        Log::Error("File Request: Error downloading file from url: {}", url);
        Log::Error("some error while getting file: {}", request.Error());
        co_return onError();
    }
    // A data folder that is only read keeps no downloads, so none is encoded to be stored there.
    if (!Device::IsDataFolderWritable()) co_return onSucceed(file.path, request);
    // What came whole is used, whether or not the cache could keep it.
    Job<std::optional<CacheFile::Failure>> storing = file.Store(request);
    co_await storing;
    if (const std::optional<CacheFile::Failure> failure = std::move(storing).Take()) file.Report(*failure, url);
    onSucceed(file.path, request);
}

}  // namespace

std::string BuildUrl(const std::string& path, const std::string& fileName) {
    return CreateOrGetLocalDataPath(Device::DataFolder().string() + "/" + path) + fileName;
}

std::string CreateOrGetLocalDataPath(const std::string& folderName) {
    if (folderName.empty()) return {};
    Files::MakeFolder(folderName);
    return folderName + "/";
}

std::string GetLocalFilePath(const std::string& path) {
    return "file://" + path;
}

std::string GetLocalPersistentFilePath(const std::string& path) {
    return GetLocalFilePath(PersistentDataPath() + path);
}

std::string FilenameFromURL(const std::string& url) {
    return url.substr(url.rfind('/') + 1);
}

WebRequest GetFromLocalUrl(const std::string& path) {
    return WebRequest(GetLocalFilePath(path), kBytes);
}

WebRequest GetTextureFromLocalUrl(const std::string& path) {
    return WebRequest(GetLocalFilePath(path), kPicture);
}

AssetRef<Picture> CreateTextureFromRequest(const WebRequest& request, AssetRef<Picture> fallbackTexture,
                                           const std::string& filepath) {
    return TextureUtility::CreateTextureFromWWW(request, std::move(fallbackTexture), filepath);
}

void DownloadTextAsync(std::string uri, TextAction onTextDownloaded, Action onFailed, Component* host) {
    StartOn(host ? host : GameManager::Instance(), DownloadTextCR(std::move(uri), onTextDownloaded, onFailed));
}

void DownloadTextureAsync(std::string uri, TextureAction onTextureDownloaded, Action onFailed, Component* host) {
    StartOn(host ? host : ScenesManager::Instance(), DownloadTextureCR(std::move(uri), onTextureDownloaded, onFailed));
}

Routine DownloadTextCR(std::string uri, TextAction onTextDownloaded, Action onFailed) {
    WebRequest request(uri, kBytes);
    co_await request.Send();
    if (request.Succeeded()) co_return onTextDownloaded(request.Body());

    Log::Info(kFilter, "Error while downloading from {} - Message  {}", uri, request.Error());
    onFailed();
}

Routine DownloadTextureCR(std::string uri, TextureAction onTextureDownloaded, Action onFailed) {
    WebRequest request(uri, kPicture);
    co_await request.Send();
    if (request.Succeeded()) co_return onTextureDownloaded(request.GetPicture());

    Log::Error("{}", request.Error());
    onFailed();
}

void RequestFileAndDownloadIfNotInLocal(std::string url, std::string filename, std::string folderName,
                                        std::string extension, bool wait, FileAction onSucceed,
                                        ProgressAction onDownload, Action onError, bool forceDownload) {
    StartOn(GameManager::Instance(),
            RequestFileAndDownloadIfNotInLocalCR(url, filename, folderName, extension, wait, onSucceed, onDownload,
                                                 onError, forceDownload));
}

Routine RequestFileAndDownloadIfNotInLocalCR(std::string url, std::string filename, std::string folderName,
                                             std::string extension, bool wait, FileAction onSucceed,
                                             ProgressAction onDownload, Action onError, bool forceDownload) {
    if (wait) co_await Seconds(kPoliteWait);

    const std::optional<CacheFile> file = CacheFile::At(folderName, filename, extension);
    if (!file) {
        Log::Error("File Request: \"{}\" in \"{}\" would leave the cache", filename, folderName);
        onError();
    } else if (!forceDownload && Files::Exists(file->path)) {
        co_await ReadCachedCR(*file, onSucceed, onError);
    } else if (url.empty() || url == kNoUrl) {
        Log::Info(kFilter, "no local or remote found for {}", file->path);
        onError();
    } else {
        co_await DownloadToCacheCR(url, *file, onSucceed, onDownload, onError);
    }
}

Routine RequestLocalFile(std::string path, bool fromPersistenData, FileAction onSucceed, Action onFailed) {
    const std::string localPath = fromPersistenData ? Device::DataFolder().string() + path : path;
    Log::Info(kFilter, "local path: {}", localPath);
    if (!Files::Exists(localPath)) {
        Log::Info(kFilter, "file doesnt exist");
        co_return onFailed();
    }

    Log::Info(kFilter, "file exists!");
    WebRequest request = GetFromLocalUrl(localPath);
    co_await request.Send();
    if (request.Succeeded()) co_return onSucceed(localPath, request);

    Log::Error("ERROL: {}", request.Error());
    onFailed();
}

Routine ShowProgress(Ref<WebRequest> request, ProgressAction onDownload) {
    while (request && !request->IsDone()) {
        onDownload(request->Progress());
        co_await Seconds(kProgressInterval);
    }
}

}  // namespace PW::Functions::WWWUtility
