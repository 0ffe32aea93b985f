#include "engine/platform/Process.h"

#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/Log.h"

namespace engine::Process {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t g_isAskedToEnd = 0;

void AskToEnd(int /*signal*/) {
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

}  // namespace

void CatchEndingSignals() {
    for (const int signal : kEndingSignals) Handle(signal, AskToEnd);
    Handle(SIGPIPE, LoseTheWrite);
}

bool IsAskedToEnd() {
    return g_isAskedToEnd != 0;
}

void EndWithin(std::chrono::milliseconds time, int status) {
    std::thread([time, status] {
        std::this_thread::sleep_for(time);
        Log::Warning("The devices have not closed {} ms after the last save, so the game ends without them",
                     time.count());
        _exit(status);
    }).detach();
}

}  // namespace engine::Process
