#include "engine/platform/Process.h"

#include <cxxabi.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"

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

/// Straight to the stream, for what the log may be unable to write: from a signal's handler, from what holds the log,
/// or as the process ends. A write that fails is lost, since nothing could say so.
void WriteStraight(std::string_view line) {
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, line.data(), line.size());
}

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
    WriteStraight(g_startEndLine);
    EndAsAsked(EXIT_SUCCESS);
}

/// A handler rather than ignoring the signal, since an ignored one stays ignored in the programs started from this one.
void LoseTheWrite(int /*signal*/) {}

/// After `time`, in a thread that nothing waits for; never, where the system lets the program have no more threads.
template <class Action>
void After(std::chrono::milliseconds time, Action action) {
    Detach([time, action] {
        std::this_thread::sleep_for(time);
        action();
    });
}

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
    WriteStraight("[error] The game stops: " + DescribeHandled() + "\n");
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
        WriteStraight("[warning] The devices have not closed " + std::to_string(time.count()) +
                      " ms after the last save, so the game ends without them\n");
        EndAsAsked(status);
    });
    After(time + kLongestLastLine, [status] { EndAsAsked(status); });
}

}  // namespace engine::Process
