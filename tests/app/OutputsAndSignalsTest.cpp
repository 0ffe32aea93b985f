#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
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

/// Far longer than a start takes, on a busy machine too.
constexpr std::chrono::seconds kLongestStart(20);
/// Longer than the game waits before it counts the time in a scene, which it saves only at the end.
constexpr std::chrono::seconds kPlaySeconds(7);
/// Far longer than a game that was asked to end takes, when nothing holds it.
constexpr std::chrono::seconds kLongestEnd(5);
/// The time that the game gives a start held by its display to end, with some to spare.
constexpr std::chrono::milliseconds kLongestHeldStartEnd(4500);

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
        Wait(time);
        if (!m_status || !WIFEXITED(*m_status)) return std::nullopt;
        return WEXITSTATUS(*m_status);
    }

    /// The signal that ended it, or nothing when it has not ended within the time, or ended by itself.
    std::optional<int> WaitForSignal(std::chrono::milliseconds time = kLongestEnd) {
        Wait(time);
        if (!m_status || !WIFSIGNALED(*m_status)) return std::nullopt;
        return WTERMSIG(*m_status);
    }

    bool HasEnded() {
        Wait(std::chrono::milliseconds(0));
        return m_status.has_value();
    }

private:
    void Wait(std::chrono::milliseconds time) {
        for (const Clock::time_point end = Clock::now() + time; !m_status;) {
            int status = 0;
            if (waitpid(m_child, &status, WNOHANG) == m_child) {
                m_status = status;
            } else if (Clock::now() < end) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            } else {
                return;
            }
        }
    }

    pid_t m_child = -1;
    std::optional<int> m_status;
};

std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// The game counts its session as it starts.
void WaitUntilCounted(const fs::path& data) {
    for (const Clock::time_point end = Clock::now() + kLongestStart;
         !fs::exists(data / "preferences.json") && Clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

/// What a game writes to its standard output and error streams, read as it comes, so that none of it is lost.
class Output {
public:
    Output() {
        if (pipe2(m_pipe, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
        m_reader = std::thread([this] {
            char bytes[4096];
            for (ssize_t count = 0; (count = read(m_pipe[0], bytes, sizeof bytes)) > 0;) {
                const std::scoped_lock lock(m_mutex);
                m_text.append(bytes, static_cast<std::size_t>(count));
            }
        });
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    /// After the game's end, which the reading waits for.
    ~Output() {
        All();
        close(m_pipe[0]);
    }

    /// In the child.
    void Take() const {
        dup2(m_pipe[1], STDOUT_FILENO);
        dup2(m_pipe[1], STDERR_FILENO);
    }
    /// Once the child has taken it, so that the reading ends with the game.
    void LetGo() {
        if (m_pipe[1] >= 0) close(std::exchange(m_pipe[1], -1));
    }

    /// All that the game wrote, once it has ended.
    std::string All() {
        LetGo();
        if (m_reader.joinable()) m_reader.join();
        return Text();
    }
    std::string Text() const {
        const std::scoped_lock lock(m_mutex);
        return m_text;
    }
    bool WaitFor(std::string_view text, std::chrono::milliseconds time = kLongestStart) const {
        for (const Clock::time_point end = Clock::now() + time; Clock::now() < end;) {
            if (Text().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    int Count(std::string_view text) const {
        const std::string all = Text();
        int count = 0;
        for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
        return count;
    }

private:
    int m_pipe[2] = {-1, -1};
    mutable std::mutex m_mutex;
    std::string m_text;
    std::thread m_reader;
};

constexpr std::string_view kFirstPicture = "The first picture is drawn";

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
        WaitUntilCounted(data.Path());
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

/// Whether the folder holds what a write leaves when it is cut short.
bool HasUnfinishedWrites(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().ends_with(".stonelay-part")) return true;
    }
    return false;
}

// The system's signal for a write past the limit ended the game at its first save.
TEST(Outputs, AGameThatMayNotWriteFilesAsLargeAsItsSavesPlaysOnAndSaysSoOnce) {
    struct Run {
        rlim_t limit;
        TempFolder data;
        Output output;
        std::unique_ptr<Started> game;
    };
    const std::string saved = R"({"SM_MusicVolume": 0.25})";
    std::vector<std::unique_ptr<Run>> runs;
    // None at all, as `ulimit -f 0` sets, and one that a save outgrows as it is written.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{16}}) {
        auto& run = *runs.emplace_back(new Run{.limit = limit});
        run.data.Write("preferences.json", saved);
        run.game = std::make_unique<Started>(run.data.Path(), [&run] {
            run.output.Take();
            const rlimit most{.rlim_cur = run.limit, .rlim_max = run.limit};
            setrlimit(RLIMIT_FSIZE, &most);
        });
        run.output.LetGo();
    }
    for (const auto& run : runs) {
        SCOPED_TRACE(run->limit);
        EXPECT_TRUE(run->output.WaitFor(kFirstPicture));
    }
    // Past the first saves, which come within a second or two of the first picture.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    for (const auto& run : runs) {
        SCOPED_TRACE(run->limit);
        EXPECT_FALSE(run->game->HasEnded()) << run->output.Text();
        run->game->Signal(SIGTERM);
        EXPECT_EQ(run->game->WaitForEnd(), EXIT_SUCCESS);
        EXPECT_EQ(run->output.Count("[warning] The system limits the size of the files that the game writes"), 1);
        EXPECT_EQ(Read(run->data.Path() / "preferences.json"), saved);
        EXPECT_FALSE(HasUnfinishedWrites(run->data.Path()));
    }
}

// The terminal's hang-up comes a millisecond after the shell's, and a logout's hang-up after its termination: each
// ended the quit that the first had asked for at once, with nothing saved. An interrupt ended the game as one that had
// done its work, so that a script's loop went on to start the next.
TEST(Signals, TheQuitThatTheFirstAsksForSavesWhateverFollowsAndAnInterruptEndsTheGameByItself) {
    struct Run {
        int first;
        int second;
        TempFolder data;
        std::unique_ptr<Started> game;
    };
    std::vector<std::unique_ptr<Run>> runs;
    for (const auto& [first, second] : {std::pair{SIGTERM, SIGHUP}, std::pair{SIGHUP, SIGHUP}, std::pair{SIGINT, 0}}) {
        auto& run = *runs.emplace_back(new Run{.first = first, .second = second});
        run.game = std::make_unique<Started>(run.data.Path(), [] {});
    }
    for (const auto& run : runs) WaitUntilCounted(run->data.Path());
    std::this_thread::sleep_for(kPlaySeconds);
    for (const auto& run : runs) {
        run->game->Signal(run->first);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (run->second != 0) run->game->Signal(run->second);
    }
    for (const auto& run : runs) {
        SCOPED_TRACE(fmt::format("{} then {}", run->first, run->second));
        if (run->first == SIGINT) {
            EXPECT_EQ(run->game->WaitForSignal(), SIGINT);
        } else {
            EXPECT_EQ(run->game->WaitForEnd(), EXIT_SUCCESS);
        }
        EXPECT_THAT(Read(run->data.Path() / "preferences.json"), testing::HasSubstr(R"("scene_time")"));
    }
}

/// A display that takes connections and never answers them, as one that hangs does.
class SilentDisplay {
public:
    SilentDisplay() {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        for (int number = 40; number < 100 && m_number < 0; ++number) {
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(6000 + number))};
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                listen(m_socket, 4) == 0) {
                m_number = number;
            }
        }
    }
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;
    ~SilentDisplay() { close(m_socket); }

    /// For DISPLAY; empty when no port was free.
    std::string Name() const { return m_number < 0 ? "" : "127.0.0.1:" + std::to_string(m_number); }

    /// Whether a connection came within the time.
    bool WaitForConnection(std::chrono::milliseconds time) const {
        pollfd polled{.fd = m_socket, .events = POLLIN};
        return poll(&polled, 1, static_cast<int>(time.count())) > 0;
    }

private:
    int m_socket = -1;
    int m_number = -1;
};

// A start held by a display that did not answer waited for it however long, unless a second signal came, and a
// hang-up that followed a termination, as at a logout, ended it as a stuck one.
TEST(Signals, AStartThatTheDisplayHoldsEndsAtASecondInterruptAtOnceAndOtherwiseInTime) {
    struct Case {
        std::vector<int> signals;
        std::optional<int> status;
        std::optional<int> signal;
        std::chrono::milliseconds within;
    };
    const Case cases[] = {{{SIGINT, SIGINT}, std::nullopt, SIGINT, std::chrono::seconds(1)},
                          {{SIGTERM, SIGHUP}, EXIT_SUCCESS, std::nullopt, kLongestHeldStartEnd},
                          {{SIGHUP, SIGTERM}, EXIT_SUCCESS, std::nullopt, kLongestHeldStartEnd},
                          {{SIGINT}, std::nullopt, SIGINT, kLongestHeldStartEnd}};
    for (const auto& [signals, status, signal, within] : cases) {
        std::string sent;
        for (const int each : signals) sent += std::to_string(each) + " ";
        SCOPED_TRACE(sent);
        const SilentDisplay display;
        ASSERT_FALSE(display.Name().empty());
        const TempFolder data;
        const std::string name = display.Name();
        Started game(data.Path(), [] {}, {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", name.c_str()}});
        ASSERT_TRUE(display.WaitForConnection(std::chrono::seconds(10)));
        const Clock::time_point first = Clock::now();
        // As far apart as a person's two quickest presses of Ctrl-C.
        for (const int each : signals) {
            game.Signal(each);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (status) {
            EXPECT_EQ(game.WaitForEnd(within), status);
        } else {
            EXPECT_EQ(game.WaitForSignal(within), signal);
        }
        EXPECT_LT(Clock::now() - first, within);
    }
}

/// A display of the test's own, which it may hold still, as one that hangs, let go, and end; none when Xvfb is not
/// installed.
class OwnDisplay {
public:
    OwnDisplay() {
        int told[2];
        if (pipe2(told, O_CLOEXEC) != 0) return;
        m_server = fork();
        if (m_server == 0) {
            const std::string fd = std::to_string(told[1]);
            fcntl(told[1], F_SETFD, 0);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x480x24", nullptr);
            _exit(127);
        }
        close(told[1]);
        // It says its number once it takes connections.
        std::string number;
        char byte = 0;
        for (pollfd polled{.fd = told[0], .events = POLLIN};
             poll(&polled, 1, 10000) > 0 && read(told[0], &byte, 1) == 1 && byte != '\n';) {
            number += byte;
        }
        close(told[0]);
        if (!number.empty()) m_name = ":" + number;
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    ~OwnDisplay() { End(); }

    /// Empty when there is no display.
    const std::string& Name() const { return m_name; }
    void Hold() const { kill(m_server, SIGSTOP); }
    void LetGo() const { kill(m_server, SIGCONT); }
    /// As the server ends at a logout.
    void End() {
        if (m_server <= 0) return;
        kill(m_server, SIGCONT);
        kill(m_server, SIGTERM);
        waitpid(std::exchange(m_server, -1), nullptr, 0);
    }

private:
    pid_t m_server = -1;
    std::string m_name;
};

/// Whether the process has a connection open, as to its display.
bool IsConnected(pid_t process) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fmt::format("/proc/{}/fd", process), error)) {
        if (fs::read_symlink(entry.path(), error).string().starts_with("socket:")) return true;
    }
    return false;
}

// Once the display answered, a start that was asked to end went on all the way to its first picture, and only then
// quit.
TEST(Signals, AStartThatWasAskedToEndWhileTheDisplayHeldItGoesNoFurtherAndChangesNothing) {
    const OwnDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "Xvfb is not installed";
    const TempFolder data;
    const std::string saved = R"({"SM_MusicVolume": 0.25, "number_of_sessions": 41})";
    data.Write("preferences.json", saved);
    int output[2];
    ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
    display.Hold();
    Started game(data.Path(),
                 [&] {
                     dup2(output[1], STDOUT_FILENO);
                     dup2(output[1], STDERR_FILENO);
                 },
                 {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", display.Name().c_str()}});
    close(output[1]);
    for (const Clock::time_point end = Clock::now() + kLongestEnd; !IsConnected(game.Id()) && Clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(IsConnected(game.Id()));
    game.Signal(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    display.LetGo();
    EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS);

    std::string written;
    char bytes[4096];
    for (ssize_t count = 0; (count = read(output[0], bytes, sizeof bytes)) > 0;) written.append(bytes, count);
    close(output[0]);
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("The first picture is drawn")));
    EXPECT_EQ(Read(data.Path() / "preferences.json"), saved);
}

/// Where the system leaves the game too little to start: it may play, and then ends when asked, or it ends at once
/// with status 1 and one line of its own that says why, after what it logged before.
void ExpectToPlayOrEndInOneLine(Started& game, Output& output) {
    std::optional<int> status = game.WaitForEnd(kLongestStart);
    const bool isEnded = status.has_value();
    if (!isEnded) {
        game.Signal(SIGTERM);
        status = game.WaitForEnd();
    }
    const std::string written = output.All();
    EXPECT_EQ(status, isEnded ? EXIT_FAILURE : EXIT_SUCCESS) << written;
    if (isEnded) {
        const std::size_t lastLine = written.rfind('\n', written.size() - 2) + 1;
        EXPECT_THAT(written.substr(lastLine), testing::StartsWith("[error] The game stops: ")) << written;
        EXPECT_TRUE(written.ends_with('\n'));
    } else {
        EXPECT_THAT(written, testing::HasSubstr(kFirstPicture));
    }
}

// Where no thread could be made, the start aborted in the log's first line, which was lost; then the workers, the
// writes of the saves and the system's software GL each ended or held it for want of threads of their own.
TEST(Outputs, AGameThatCanHaveNoThreadPlaysAndEndsSaved) {
    // The system lets the superuser make any number of processes.
    constexpr uid_t kNobody = 65534;
    if (getuid() == 0) fs::permissions(TempFolder::Suite(), fs::perms::others_exec, fs::perm_options::add);
    const TempFolder data;
    fs::permissions(data.Path(), fs::perms::all);
    Output output;
    Started game(data.Path(), [&] {
        output.Take();
        if (getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(77);
        const rlimit one{1, 1};
        setrlimit(RLIMIT_NPROC, &one);
    });
    output.LetGo();
    ASSERT_TRUE(output.WaitFor(kFirstPicture)) << output.Text();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS) << output.Text();
    EXPECT_TRUE(fs::exists(data.Path() / "preferences.json")) << output.Text();
}

// With few files allowed open, the listing of the content threw an exception that nothing caught.
TEST(Outputs, AGameThatMayOpenFewFilesPlaysOrEndsInOneLine) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own to check what it reads, and without them "
                    "reports faults that are not there";
#endif
    const OwnDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "Xvfb is not installed";
    for (const rlim_t files : {10, 11}) {
        SCOPED_TRACE(files);
        const TempFolder data;
        Output output;
        Started game(data.Path(),
                     [&] {
                         output.Take();
                         const rlimit few{files, files};
                         setrlimit(RLIMIT_NOFILE, &few);
                     },
                     {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", display.Name().c_str()}});
        output.LetGo();
        ExpectToPlayOrEndInOneLine(game, output);
    }
}

/// A game on the display that has played long enough to have counted the time in its first scene.
struct PlayedOn {
    explicit PlayedOn(const OwnDisplay& display)
        : game(data.Path(), [this] { output.Take(); },
               {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", display.Name().c_str()}}) {
        output.LetGo();
        if (!output.WaitFor(kFirstPicture)) return;
        std::this_thread::sleep_for(kPlaySeconds);
        hasPlayed = true;
    }

    TempFolder data;
    Output output;
    Started game;
    bool hasPlayed = false;
};

// The display's library ended the game at once, with a line of its own, and what the quit saves was lost.
TEST(Display, AConnectionThatBreaksHasTheGameSaveAsAQuitDoesAndEndWithAFailure) {
    OwnDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "Xvfb is not installed";
    PlayedOn played(display);
    ASSERT_TRUE(played.hasPlayed) << played.output.Text();
    display.End();
    EXPECT_EQ(played.game.WaitForEnd(), EXIT_FAILURE);
    EXPECT_THAT(
        played.output.Text(),
        testing::HasSubstr(fmt::format(
            "[warning] The connection to the display {} is broken, so the game saves all and ends", display.Name())));
    EXPECT_THAT(Read(played.data.Path() / "preferences.json"), testing::HasSubstr(R"("scene_time")"));
}

}  // namespace
