/*
 * Takes a WebRequest from Begin to its outcome. Begin queues it with WebClient, whose OnFrameBegin
 * first collects decoded pictures, then sends queued requests to a file read, a curl transfer or
 * an immediate failure, and then moves the transfers on. Answers arrive in Complete, which settles
 * the outcome or passes picture bytes to a background job; the pixels come back through Finish and
 * TakePicture on a later frame. The client's references turn null when a request goes away, so
 * they are tested before use. Background jobs hold a weak pointer to a request's body and do not
 * touch the request itself.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <list>

#include "engine/content/Settings.h"
#include "engine/core/Background.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/platform/Files.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

using Outcome = WebRequest::Outcome;

constexpr std::string_view kFilePrefix = "file://";
constexpr int kStatusOk = 200;
constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 8;
constexpr float kDefaultTimeout = 30.0f;  ///< Seconds for a whole transfer.

/// Tests and scenarios: frames follow each other without a pause, and nothing may leave the machine.
bool IsSimulatedRun() {
    return !Engine::Current().Options().usesDevices;
}

bool IsLoopback(const std::string& host) {
    // Url::Host leaves the brackets on an IPv6 address, so they belong to the name here.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

/// A trusted folder's address may have had a name from a server appended to it.
bool ClimbsOutOfFolder(const std::filesystem::path& path) {
    // Compares whole path components: a/../b has one such part, a..b has none.
    return std::ranges::count(path, "..") > 0;
}

/// One transfer of the library, with what it has received so far.
struct Transfer {
    Ref<WebRequest> request;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::string body;

    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body;
        // Returning less than `count` makes curl stop with CURLE_WRITE_ERROR, which Conclude
        // reports as too large. A body of exactly the limit still fits.
        if (body.size() + count > WebRequest::kMaxBodySize) return 0;
        body.append(bytes, count);
        return count;
    }

    void Configure(const std::string& url) {
        // At least 1 ms, because curl takes 0 as no limit at all, and 0.0004 s would round to it.
        const long timeoutMs = std::max(1L, std::lround(Settings::Float("web.timeout", kDefaultTimeout) * 1000.0f));
        CURL* curl = handle.get();
        curl_easy_setopt(curl, CURLOPT_URL, Url::EscapeIllegal(url).c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A transfer begun over https may not be redirected to plain http.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, Url::Scheme(url) == "https" ? "https" : "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Abandoning a transfer must not wait for a name lookup.
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        // Advance gets only the curl handle back and finds its Transfer through this pointer.
        curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
        if (IsLoopback(Url::Host(url))) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }

    float Progress() const {
        curl_off_t total = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The total is -1 while the length is unknown, and progress then stays 0. With 50 of 200
        // bytes it is 0.25.
        return total > 0 ? std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(total)) : 0.0f;
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }
};

}  // namespace

/// Moves all transfers on once a frame.
class WebClient : public System {
public:
    WebClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }

    ~WebClient() override {
        // The order matters: the easy handles leave the multi handle before the list destroys
        // them, and the global cleanup comes after the last curl object is gone.
        for (Transfer& transfer : m_transfers) curl_multi_remove_handle(m_multi, transfer.handle.get());
        m_transfers.clear();
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    void Queue(WebRequest& request) { m_queued.emplace_back(&request); }

    /// A big picture takes the decoder a good part of a second. A request abandoned before its turn costs nothing.
    void Decode(WebRequest& request) {
        m_decoding.push_back({&request, Background::Run([bytes = std::weak_ptr(request.m_body)] {
                                  // Keeps the bytes alive during the decode even if the request
                                  // goes away meanwhile.
                                  const std::shared_ptr<const std::string> held = bytes.lock();
                                  return Decoded{held ? DecodePixels(*held) : nullptr};
                              })});
    }

private:
    /// What a background thread made of a picture.
    struct Decoded {
        std::unique_ptr<Pixels> pixels;
        /// The answer, when it was read there from a file.
        std::shared_ptr<const std::string> bytes;
        /// Why the file gave none.
        const char* unread = nullptr;
    };
    struct Decoding {
        Ref<WebRequest> request;
        Job<Decoded> job;
    };

    static std::unique_ptr<Pixels> DecodePixels(std::string_view bytes) {
        std::optional<Pixels> pixels = Pixels::Decode(bytes);
        return pixels ? std::make_unique<Pixels>(std::move(*pixels)) : nullptr;
    }

    SystemOrder Order() const override { return SystemOrder::Web; }

    void OnFrameBegin() override {
        // Pictures come first, so one whose job is started further down is collected on a later
        // frame.
        CollectPictures();
        for (WebRequest* request : m_queued) {
            if (request) Dispatch(*request);
        }
        m_queued.clear();
        if (m_transfers.empty()) return;

        Advance();
        if (IsSimulatedRun()) KeepPaceWithTransfers();
    }

    void Dispatch(WebRequest& request) {
        const std::string& url = request.m_url;
        const std::string scheme = Url::Scheme(url);
        // A file address without permission falls through to the next branch, as its scheme is
        // neither http nor https.
        if (url.starts_with(kFilePrefix) && request.m_options.allowsFiles) {
            ReadFile(request, url.substr(kFilePrefix.size()));
        } else if (scheme != "http" && scheme != "https") {
            request.Fail(Outcome::NoAnswer, "Not a web address");
        } else if (IsSimulatedRun() && !IsLoopback(Url::Host(url))) {
            request.Fail(Outcome::NoAnswer, "No network in a simulated run");
        } else {
            // Placed in the list before Configure, which gives curl the transfer's address.
            Transfer& transfer = m_transfers.emplace_back(&request);
            transfer.Configure(url);
            curl_multi_add_handle(m_multi, transfer.handle.get());
        }
    }

    void CollectPictures() {
        for (Decoding& decoding : m_decoding) {
            if (!decoding.request || !decoding.job.IsDone()) continue;
            Finish(*decoding.request, std::move(decoding.job).Take());
            decoding.request = nullptr;
        }
        // Those finished, and those whose request has gone.
        std::erase_if(m_decoding, [](const Decoding& decoding) { return !decoding.request; });
    }

    static void Finish(WebRequest& request, Decoded decoded) {
        if (decoded.unread) return request.Fail(Outcome::NoAnswer, decoded.unread);
        // Set for files alone; Complete has already stored the status and body of a web answer.
        if (decoded.bytes) {
            request.m_status = kStatusOk;
            request.m_body = decoded.bytes;
            request.m_progress = 1.0f;
        }
        request.TakePicture(decoded.pixels ? std::move(*decoded.pixels) : Pixels());
    }

    /// A big picture in the cache takes a good part of a frame to read too.
    void ReadAndDecode(WebRequest& request, std::string path) {
        m_decoding.push_back(
            {&request, Background::Run([path = std::move(path), isWanted = std::weak_ptr(request.m_body)] {
                 // The request's body serves as a sign of life. It must not be null when the job
                 // is made, since a weak pointer to null counts as expired and nothing would be
                 // read.
                 if (isWanted.expired()) return Decoded{};
                 std::string unreadable;
                 std::optional<std::string> bytes = Files::Read(path, &unreadable, WebRequest::kMaxBodySize);
                 if (!bytes) return Decoded{.unread = Unread(path, unreadable)};
                 auto shared = std::make_shared<const std::string>(std::move(*bytes));
                 return Decoded{DecodePixels(*shared), shared};
             })});
    }

    /// What a request for a file that was not read fails with. Why it could not be read goes to the log with its path.
    static const char* Unread(const std::string& path, const std::string& unreadable) {
        // The results are string literals, so the pointer kept in Decoded stays valid after the
        // background job has ended.
        if (unreadable.empty()) return "No such file";
        Log::Warning("{} cannot be read: {}", path, unreadable);
        return "Cannot read the file";
    }

    void ReadFile(WebRequest& request, std::string path) {
        // The path is tried as written first, since a file name may hold a real percent sign. The
        // folder test has to follow the decoding, because %2E%2E reads as two dots only then.
        if (!Files::Exists(path)) path = Url::Unescape(path);
        if (ClimbsOutOfFolder(path)) return request.Fail(Outcome::NoAnswer, "The path leaves its folder");

        std::error_code missing;
        // On an error file_size returns the largest number there is, so without the second test a
        // missing file would be called too large.
        if (std::filesystem::file_size(path, missing) > WebRequest::kMaxBodySize && !missing) {
            return request.Fail(Outcome::BadData, "The file is too large");
        }
        // Other files are read right here, within the frame.
        if (request.m_options.wantsPicture) return ReadAndDecode(request, std::move(path));
        std::string unreadable;
        std::optional<std::string> bytes = Files::Read(path, &unreadable, WebRequest::kMaxBodySize);
        if (!bytes) return request.Fail(Outcome::NoAnswer, Unread(path, unreadable));
        request.Complete(kStatusOk, std::move(*bytes));
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(m_multi, &count);
        // Handles are removed only after this loop, because removing one invalidates the message
        // that names it.
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (message->msg == CURLMSG_DONE && transfer->request) Conclude(*transfer, message->data.result);
        }
        m_transfers.remove_if([this](Transfer& transfer) {
            // A transfer whose request has gone is dropped here, which cancels the download.
            const bool isOver = !transfer.request || transfer.request->IsDone();
            if (isOver) {
                curl_multi_remove_handle(m_multi, transfer.handle.get());
            } else {
                transfer.request->m_progress = transfer.Progress();
            }
            return isOver;
        });
    }

    static void Conclude(Transfer& transfer, CURLcode code) {
        // curl reports success for an answer such as 404 too; Complete judges the status.
        if (code == CURLE_OK) {
            transfer.request->Complete(transfer.Status(), std::move(transfer.body));
        } else if (code == CURLE_WRITE_ERROR) {
            // Fail does not touch the status, so it is stored separately.
            transfer.request->m_status = transfer.Status();
            transfer.request->Fail(Outcome::BadData, "The answer is too large");
        } else {
            transfer.request->Fail(Outcome::NoAnswer, curl_easy_strerror(code));
        }
    }

    /// Gives the transfers the real time that a frame stands for, so that game time does not run away from them.
    void KeepPaceWithTransfers() {
        using Clock = std::chrono::steady_clock;
        const auto frameEnd = Clock::now() + std::chrono::duration<float>(Time::kPhysicsStep);
        while (!m_transfers.empty() && Clock::now() < frameEnd) {
            // Sleeps for at most 1 ms and wakes early when a transfer has news, so the loop
            // neither spins nor runs far past the end of the frame.
            curl_multi_poll(m_multi, nullptr, 0, /*timeout_ms=*/1, nullptr);
            Advance();
        }
    }

    CURLM* m_multi = nullptr;
    std::vector<Ref<WebRequest>> m_queued;
    std::list<Transfer> m_transfers;  ///< The library keeps pointers to them.
    std::vector<Decoding> m_decoding;
};

void WebRequest::Begin() {
    // A second call finds the flag set and queues nothing.
    if (!std::exchange(m_isSent, true)) Service<WebClient>().Queue(*this);
}

void WebRequest::Complete(int status, std::string body) {
    m_status = status;
    // Stored before the status is judged, so the text of an error answer is kept. Decode below
    // reads the picture's bytes from here too.
    m_body = std::make_shared<const std::string>(std::move(body));
    m_progress = 1.0f;
    if (status >= kFirstErrorStatus) return Fail(Outcome::HttpError, fmt::format("HTTP status {}", status));
    // The outcome is left open here; TakePicture settles it once the pixels are back.
    if (m_options.wantsPicture) return Service<WebClient>().Decode(*this);
    m_outcome = Outcome::Success;
}

void WebRequest::TakePicture(Pixels&& pixels) {
    // The background job made only pixels; the picture itself is built here, during OnFrameBegin.
    m_picture = Picture::FromPixels(std::move(pixels));
    if (!m_picture) return Fail(Outcome::BadData, "The answer is not a picture");
    m_outcome = Outcome::Success;
}

void WebRequest::Fail(Outcome outcome, std::string error) {
    m_outcome = outcome;
    m_error = std::move(error);
}

}  // namespace engine
