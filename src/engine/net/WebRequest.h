#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Picture;
struct Pixels;

struct WebOptions {
    /// Lets the address be a "file://" one. Never for an address that a server sent.
    bool allowsFiles = false;
    /// Decodes the answer as a PNG or JPG, on another thread: the request ends on a later frame.
    bool wantsPicture = false;
};

/// One GET, which never blocks a frame. Destroying it abandons the transfer.
///
///     WebRequest request(url);
///     co_await request.Send();
///     if (request.Succeeded()) Use(request.Body());
class WebRequest final : public Object {
public:
    enum class Outcome {
        Unfinished,
        Success,
        NoAnswer,   ///< No connection, a timeout, a bad certificate, a refused address or a missing file.
        HttpError,  ///< The server answered with a status of 400 or more.
        BadData,    ///< The answer is too large, or is not the picture that was wanted.
    };

    static constexpr std::size_t kMaxBodySize = 16 << 20;

    explicit WebRequest(std::string url, WebOptions options = {}) : m_url(std::move(url)), m_options(options) {}

    /// Starts the transfer, once. It ends on a later frame, which the result can be awaited for.
    auto Send() {
        Begin();
        return Until([this] { return IsDone(); });
    }

    const std::string& Address() const { return m_url; }
    Outcome Result() const { return m_outcome; }
    bool IsDone() const { return m_outcome != Outcome::Unfinished; }
    bool Succeeded() const { return m_outcome == Outcome::Success; }
    /// Empty unless it has failed. It never holds the address, whose query may be secret.
    const std::string& Error() const { return m_error; }
    /// The HTTP status; 0 without an answer, 200 for a file that was read.
    int Status() const { return m_status; }
    /// From 0 to 1; stays 0 until the end when the server does not tell the size.
    float Progress() const { return m_progress; }
    const std::string& Body() const { return *m_body; }
    /// The same bytes, for another thread that may outlive the request.
    const std::shared_ptr<const std::string>& SharedBody() const { return m_body; }
    /// Null unless a picture was wanted and has come.
    const AssetRef<Picture>& GetPicture() const { return m_picture; }

private:
    friend class WebClient;

    void Begin();
    void Complete(int status, std::string body);
    void TakePicture(Pixels&& pixels);
    void Fail(Outcome outcome, std::string error);

    std::string m_url;
    WebOptions m_options;
    bool m_isSent = false;
    Outcome m_outcome = Outcome::Unfinished;
    int m_status = 0;
    float m_progress = 0.0f;
    std::string m_error;
    /// Shared with the thread that decodes it.
    std::shared_ptr<const std::string> m_body = std::make_shared<const std::string>();
    AssetRef<Picture> m_picture;
};

}  // namespace engine
