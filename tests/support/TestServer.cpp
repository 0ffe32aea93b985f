/*
 * Runs an HTTP server on its own thread and answers from a table that tests may change while it
 * runs. Requests arrive on the library's threads, so handler, setters and getters all take the one
 * mutex. Start-up binds, starts the listener and waits until it runs; shutdown wakes the
 * unanswered requests before it stops and joins.
 */
#include "support/TestServer.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kFound = 302;
constexpr int kNotFound = 404;
// Marks an ignored path. Handle tests for it before it sets a status, so it is not sent as one.
constexpr int kNoAnswer = 0;

struct Answer {
    int status = kNotFound;
    std::string body;
    std::string location;
};

}  // namespace

struct TestServer::State {
    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex mutex;  ///< Guards all below.
    std::condition_variable stopping;
    bool isStopping = false;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> counts;
    std::vector<std::string> requests;

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        ++counts[request.path];

        // A path without an entry gets a default one here, whose status is 404.
        const Answer answer = answers[request.path];
        // Waiting gives up the mutex, so other requests and the setters carry on meanwhile. The
        // predicate also covers a shutdown flagged before the wait begins.
        if (answer.status == kNoAnswer) return stopping.wait(lock, [this] { return isStopping; });
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    }

    void SetAnswer(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
    }
};

TestServer::TestServer() : m_state(std::make_unique<State>()) {
    httplib::Server& server = m_state->server;
    server.Get(".*", [this](const auto& request, auto& response) { m_state->Handle(request, response); });
    server.set_keep_alive_max_count(1);  // An idle connection would hold up the shutdown.
    m_state->port = server.bind_to_any_port(kHost);
    if (m_state->port < 0) throw std::runtime_error("the test server found no port on loopback");

    // The constructor returns once the server runs, so a test may connect at once, and the
    // destructor's stop() finds a running server to stop.
    m_state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    {
        // The flag is set under the mutex, so a handler about to wait cannot miss it. Without the
        // wake-up, join() would wait for handlers that never return.
        const std::lock_guard lock(m_state->mutex);
        m_state->isStopping = true;
    }
    m_state->stopping.notify_all();
    m_state->server.stop();
    m_state->listener.join();
}

std::string TestServer::Url(const std::string& path) const {
    return std::string("http://") + kHost + ":" + std::to_string(m_state->port) + path;
}

void TestServer::Serve(const std::string& path, std::string body, int status) {
    m_state->SetAnswer(path, {status, std::move(body), {}});
}

void TestServer::Redirect(const std::string& path, std::string location) {
    m_state->SetAnswer(path, {kFound, {}, std::move(location)});
}

void TestServer::Ignore(const std::string& path) {
    m_state->SetAnswer(path, {kNoAnswer, {}, {}});
}

std::vector<std::string> TestServer::Requests() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}

// Counts by path without the query: /a?x=1 and /a?x=2 make two for /a. A path not yet requested
// gives 0.
int TestServer::RequestCount(const std::string& path) const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->counts[path];
}

std::string TestServer::RefusingUrl() {
    // Port 1 is privileged and its service long extinct, so no test running beside this one can take it.
    return std::string("http://") + kHost + ":1/";
}
