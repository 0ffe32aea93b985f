#include "engine/platform/Process.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <thread>

namespace engine::Process {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
/// How long the line that the watchdog writes may take, when nothing reads the log.
constexpr std::chrono::milliseconds kLongestLastLine(200);

volatile std::sig_atomic_t g_isAskedToEnd = 0;

/// The first signal asks, and the game ends as it chooses; a second one ends it at once, as someone who sees a game
/// hold on after the first means it to, with the status that a shell gives a program the signal ended.
void AskToEnd(int signal) {
    if (g_isAskedToEnd != 0) _exit(128 + signal);
    g_isAskedToEnd = 1;
}

/// A handler rather than ignoring the signal, since an ignored one stays ignored in the programs started from this one.
void LoseTheWrite(int /*signal*/) {}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

bool IsOpen(int descriptor) {
    return fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF;
}

/// After `time`, in a thread that nothing waits for.
template <class Action>
void After(std::chrono::milliseconds time, Action action) {
    std::thread([time, action] {
        std::this_thread::sleep_for(time);
        action();
    }).detach();
}

}  // namespace

void OpenClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (IsOpen(stream)) continue;
        const int opened = open("/dev/null", O_RDWR);
        if (opened < 0 || opened == stream) continue;
        dup2(opened, stream);
        close(opened);
    }
}

void CatchEndingSignals() {
    for (const int signal : kEndingSignals) Handle(signal, AskToEnd);
    Handle(SIGPIPE, LoseTheWrite);
}

bool IsAskedToEnd() {
    return g_isAskedToEnd != 0;
}

void EndWithin(std::chrono::milliseconds time, int status) {
    // Straight to the stream, since the log may be held by what never returns, and the write itself may block.
    After(time, [time, status] {
        const std::string line = "[warning] The devices have not closed " + std::to_string(time.count()) +
                                 " ms after the last save, so the game ends without them\n";
        [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, line.data(), line.size());
        _exit(status);
    });
    After(time + kLongestLastLine, [status] { _exit(status); });
}

}  // namespace engine::Process
