#include "engine/platform/Process.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <typeinfo>

#include "engine/core/Log.h"

// The environment of the program, which those it starts get as theirs.
extern char** environ;

namespace engine::Process {
namespace {

constexpr int kAskingSignals[] = {SIGINT, SIGTERM, SIGHUP};
/// How long the line that the watchdog writes may take, when nothing reads the log.
constexpr std::chrono::milliseconds kLongestLastLine(200);

// Lock-free, so that a handler may touch them, whatever thread it interrupts.
std::atomic<bool> g_isAskedToEnd = false;
std::atomic<bool> g_isInterrupted = false;
std::atomic<bool> g_isPlaying = false;
unsigned g_longestStartEnd = 0;
/// Made before any signal is caught, since a handler may not build one.
std::string g_startEndLine;
static_assert(std::atomic<bool>::is_always_lock_free);

/// The standard streams as they were given, by their numbers.
std::array<int, 3> g_givenStreams = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

/// As the interrupt's own action ends a program, which tells the shell that Ctrl-C stopped it. Safe in a handler, the
/// interrupt's own too, which holds back the signal that it handles.
[[noreturn]] void EndByInterrupt() {
    Handle(SIGINT, SIG_DFL);
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
    raise(SIGINT);
    _exit(128 + SIGINT);
}

/// As a program ends that was asked to: by the interrupt when one came, otherwise with `status`.
[[noreturn]] void EndAsAsked(int status) {
    if (g_isInterrupted) EndByInterrupt();
    _exit(status);
}

/// The first signal asks, and the game ends as it chooses; a second interrupt ends it at once, as someone who sees a
/// game hold on after the first Ctrl-C means it to. A termination or a hang-up after the first changes nothing: the
/// terminal's hang-up follows the shell's, and a logout's follows its termination, while the quit that the first asked
/// for saves.
void AskToEnd(int signal) {
    if (signal == SIGINT && g_isInterrupted.exchange(true)) EndByInterrupt();
    if (!g_isAskedToEnd.exchange(true) && !g_isPlaying) alarm(g_longestStartEnd);
}

/// A start that has nothing to save yet need not wait for a display that holds it.
void EndTheStart(int /*signal*/) {
    // The start may have begun to play since it was asked: its quit then saves.
    if (g_isPlaying) return;
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, g_startEndLine.data(), g_startEndLine.size());
    EndAsAsked(EXIT_SUCCESS);
}

/// A handler rather than ignoring the signal, since an ignored one stays ignored in the programs started from this one.
void LoseTheWrite(int /*signal*/) {}

bool IsOpen(int descriptor) {
    return fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF;
}

/// After `time`, in a thread that nothing waits for; never, where the system lets the program have no more threads.
template <class Action>
void After(std::chrono::milliseconds time, Action action) {
    try {
        std::thread([time, action] {
            std::this_thread::sleep_for(time);
            action();
        }).detach();
    } catch (const std::system_error&) {
    }
}

/// A way of its own into what the standard stream leads to, which never blocks; -1 when the stream is a file, which
/// never keeps a writer waiting and where a way of its own would write over what the other one writes.
int OpenWithoutBlocking(int stream) {
    struct stat about {};
    if (fstat(stream, &about) != 0 || !(S_ISFIFO(about.st_mode) || S_ISCHR(about.st_mode))) return -1;
    const std::string path = "/proc/self/fd/" + std::to_string(stream);
    return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool ReopenWithoutBlocking(int stream) {
    const int own = OpenWithoutBlocking(stream);
    if (own < 0) return false;
    const bool isDone = dup2(own, stream) >= 0;
    close(own);
    return isDone;
}

/// Programs that ended and that no thread could be had to wait for, which are waited for at the next start, so that
/// none stays among the processes long after it ended.
struct Unwaited {
    std::mutex mutex;
    std::vector<pid_t> programs;
};

Unwaited& TheUnwaited() {
    static Unwaited unwaited;
    return unwaited;
}

void WaitFor(pid_t program) {
    try {
        std::thread([program] { waitpid(program, nullptr, 0); }).detach();
    } catch (const std::system_error&) {
        Unwaited& unwaited = TheUnwaited();
        const std::scoped_lock lock(unwaited.mutex);
        unwaited.programs.push_back(program);
    }
}

void WaitForThoseThatEnded() {
    Unwaited& unwaited = TheUnwaited();
    const std::scoped_lock lock(unwaited.mutex);
    std::erase_if(unwaited.programs, [](pid_t program) { return waitpid(program, nullptr, WNOHANG) != 0; });
}

/// What the started program's descriptors become: its own streams, and nothing else of this program's.
class StreamsOfStarted {
public:
    StreamsOfStarted() {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
            posix_spawn_file_actions_adddup2(&m_actions, GivenStream(stream), stream);
        }
        posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1);
    }
    StreamsOfStarted(const StreamsOfStarted&) = delete;
    StreamsOfStarted& operator=(const StreamsOfStarted&) = delete;
    ~StreamsOfStarted() { posix_spawn_file_actions_destroy(&m_actions); }

    const posix_spawn_file_actions_t* Actions() const { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

/// Every signal handled as by default and none blocked, whatever this program does with them, in a session of its own.
class WayOfStarted {
public:
    WayOfStarted() {
        posix_spawnattr_init(&m_attributes);
        sigset_t signals;
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&m_attributes, &signals);
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&m_attributes, &signals);
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
    }
    WayOfStarted(const WayOfStarted&) = delete;
    WayOfStarted& operator=(const WayOfStarted&) = delete;
    ~WayOfStarted() { posix_spawnattr_destroy(&m_attributes); }

    const posix_spawnattr_t* Attributes() const { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes;
};

/// The type of the exception being handled, as the code names it.
std::string NameOfHandled() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (type == nullptr) return "std::terminate, with no exception";
    int status = 0;
    char* const name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    std::string result = status == 0 ? name : type->name();
    std::free(name);
    // The library's inline namespace says nothing to a reader.
    constexpr std::string_view kInline = "__cxx11::";
    for (std::size_t at = 0; (at = result.find(kInline)) != std::string::npos;) result.erase(at, kInline.size());
    return result;
}

/// The exception being handled, its type and what it says.
std::string DescribeHandled() {
    try {
        if (const std::exception_ptr exception = std::current_exception()) std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        return NameOfHandled() + ": " + known.what();
    } catch (...) {
    }
    return NameOfHandled();
}

}  // namespace

void EndOnUncaughtExceptions() {
    std::set_terminate([] {
        SayWhyItStops();
        _exit(EXIT_FAILURE);
    });
}

void SayWhyItStops() {
    // What the log was given before comes first.
    Log::Flush();
    const std::string line = "[error] The game stops: " + DescribeHandled() + "\n";
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, line.data(), line.size());
}

void OpenClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (IsOpen(stream)) continue;
        const int opened = open("/dev/null", O_RDWR);
        if (opened < 0 || opened == stream) continue;
        dup2(opened, stream);
        close(opened);
    }
}

void KeepOutputsFromBlocking() {
    // O_NONBLOCK belongs to the open file description, which the shell and every other program on the same terminal or
    // pipe share with this one, so that setting it on the stream given would make their writes fail too: the program
    // opens a description of its own instead, and keeps the one given, close-on-exec, for what may wait.
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        const int given = fcntl(stream, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (given < 0) continue;
        if (ReopenWithoutBlocking(stream)) {
            g_givenStreams.at(stream) = given;
        } else {
            close(given);
        }
    }
    Log::WriteWaitingLinesTo(GivenStream(STDERR_FILENO));
}

int GivenStream(int stream) {
    return g_givenStreams.at(stream);
}

std::error_code Start(const std::vector<std::string>& command) {
    WaitForThoseThatEnded();
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const StreamsOfStarted streams;
    const WayOfStarted way;
    pid_t started = -1;
    if (const int error =
            posix_spawnp(&started, arguments[0], streams.Actions(), way.Attributes(), arguments.data(), environ)) {
        return {error, std::generic_category()};
    }
    WaitFor(started);
    return {};
}

void CatchEndingSignals(std::chrono::seconds longestStartEnd) {
    g_longestStartEnd = static_cast<unsigned>(longestStartEnd.count());
    g_startEndLine = "[warning] The start was asked to end and has not ended within " +
                     std::to_string(longestStartEnd.count()) + " s, so the game ends without waiting for the display\n";
    // Registered before the log's own, so that it comes after the log's last lines.
    std::atexit([] {
        if (g_isInterrupted) EndByInterrupt();
    });
    Handle(SIGALRM, EndTheStart);
    for (const int signal : kAskingSignals) Handle(signal, AskToEnd);
    Handle(SIGPIPE, LoseTheWrite);
    Handle(SIGXFSZ, LoseTheWrite);
}

void BeginPlay() {
    g_isPlaying = true;
}

bool IsAskedToEnd() {
    return g_isAskedToEnd;
}

void EndWithin(std::chrono::milliseconds time, int status) {
    // Straight to the stream, since the log may be held by what never returns, and the write itself may block.
    After(time, [time, status] {
        const std::string line = "[warning] The devices have not closed " + std::to_string(time.count()) +
                                 " ms after the last save, so the game ends without them\n";
        [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, line.data(), line.size());
        EndAsAsked(status);
    });
    After(time + kLongestLastLine, [status] { EndAsAsked(status); });
}

}  // namespace engine::Process
