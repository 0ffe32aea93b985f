#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/TempFolder.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

/// Longer than the game waits before it counts the time in a scene, which it saves only at the end.
constexpr std::chrono::seconds kPlaySeconds(7);
/// Far longer than a game that was asked to end takes, when nothing holds it.
constexpr std::chrono::seconds kLongestEnd(5);

/// The game built beside the tests, started with its standard streams as `prepare` leaves them in the child.
class Started {
public:
    Started(const fs::path& data, const std::function<void()>& prepare,
            const std::vector<std::pair<const char*, const char*>>& environment = {}) {
        const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "stonelay";
        const std::string folder = data.string();
        const char* argv[] = {game.c_str(), "--data-dir", folder.c_str(), "--size", "320x200", nullptr};
        m_child = fork();
        if (m_child < 0) throw std::system_error(errno, std::generic_category());
        if (m_child == 0) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            const char* sanitizing = getenv("ASAN_OPTIONS");
            const std::string noLeakCheck =
                std::string(sanitizing ? sanitizing : "") + ":detect_leaks=0:verify_asan_link_order=0";
            setenv("ASAN_OPTIONS", noLeakCheck.c_str(), 1);
            for (const auto& [name, value] : environment) setenv(name, value, 1);
            prepare();
            execv(game.c_str(), const_cast<char**>(argv));
            _exit(127);
        }
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    ~Started() {
        if (m_status) return;
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }

    pid_t Id() const { return m_child; }
    void Signal(int signal) const { kill(m_child, signal); }

    /// The exit status, or nothing when it has not ended within the time, or a signal ended it.
    std::optional<int> WaitForEnd(std::chrono::milliseconds time = kLongestEnd) {
        for (const Clock::time_point end = Clock::now() + time; !m_status && Clock::now() < end;) {
            int status = 0;
            if (waitpid(m_child, &status, WNOHANG) == m_child) {
                m_status = status;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        if (!m_status || !WIFEXITED(*m_status)) return std::nullopt;
        return WEXITSTATUS(*m_status);
    }

private:
    pid_t m_child = -1;
    std::optional<int> m_status;
};

std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Fills the pipe until it takes no more, as a reader that never reads leaves it.
void Fill(int writing) {
    const int flags = fcntl(writing, F_GETFL);
    fcntl(writing, F_SETFL, flags | O_NONBLOCK);
    const std::string filler(4096, '.');
    while (write(writing, filler.data(), filler.size()) > 0) {
    }
    fcntl(writing, F_SETFL, flags);
}

/// Where the process's standard input, output and error streams lead.
std::vector<std::string> StreamsOf(pid_t process) {
    std::vector<std::string> streams;
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        std::error_code error;
        streams.push_back(fs::read_symlink(fmt::format("/proc/{}/fd/{}", process, stream), error).string());
    }
    return streams;
}

// Started so, the game once froze in the first write to its log, or had its log written into what it opened next: a
// display's connection, the graphics driver's shader cache, or a socket of the web's library.
TEST(Outputs, AGameWhoseStreamsAreFullOrClosedPlaysAndEndsSavedWhenAsked) {
    enum class Streams { FullPipe, Closed, ErrorStreamClosed };
    for (const Streams streams : {Streams::FullPipe, Streams::Closed, Streams::ErrorStreamClosed}) {
        SCOPED_TRACE(static_cast<int>(streams));
        const TempFolder data;
        int output[2];
        ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
        if (streams == Streams::FullPipe) Fill(output[1]);
        Started game(data.Path(), [&] {
            if (streams == Streams::FullPipe) {
                dup2(output[1], STDOUT_FILENO);
                dup2(output[1], STDERR_FILENO);
                return;
            }
            if (streams == Streams::Closed) {
                close(STDIN_FILENO);
                close(STDOUT_FILENO);
            }
            close(STDERR_FILENO);
        });
        close(output[1]);
        std::this_thread::sleep_for(kPlaySeconds);
        if (streams != Streams::FullPipe) {
            const std::vector<std::string> given = StreamsOf(getpid());
            EXPECT_THAT(StreamsOf(game.Id()),
                        testing::ElementsAre(streams == Streams::Closed ? "/dev/null" : given[0],
                                             streams == Streams::Closed ? "/dev/null" : given[1], "/dev/null"));
        }
        game.Signal(SIGTERM);
        EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS);
        close(output[0]);
        EXPECT_THAT(Read(data.Path() / "preferences.json"), testing::HasSubstr(R"("scene_time")"));
    }
}

}  // namespace
