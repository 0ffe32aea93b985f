#pragma once

#include <memory>
#include <string>
#include <vector>

/// A real web server on loopback, for tests and scenarios. A path that was given no answer gets 404.
///
///     TestServer server;
///     server.Serve("/news.json", R"({"NewsList": []})");
///     Download(server.Url("/news.json"));
class TestServer {
public:
    TestServer();
    ~TestServer();

    /// "http://127.0.0.1:port" followed by the path.
    std::string Url(const std::string& path = {}) const;

    /// Sets, or replaces, the answer for a path. The query of a request plays no part in the match.
    void Serve(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string location);
    /// Takes requests for the path and never answers them.
    void Ignore(const std::string& path);

    /// Path and query of every request so far, as they were sent.
    std::vector<std::string> Requests() const;
    int RequestCount(const std::string& path) const;

    /// An address on loopback at which connections are refused.
    static std::string RefusingUrl();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
