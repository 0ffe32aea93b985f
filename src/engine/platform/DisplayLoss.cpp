#include "engine/platform/DisplayLoss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// The library's handler is the process's, whatever display and thread the loss comes on; the window's library leaves
/// it as it is.
std::function<void()> g_save;
std::atomic<bool> g_isLost = false;

/// The library ends the process once this returns, so it does not return.
int SaveAndEnd(Display* display) {
    // What the save or the end of the process does with the broken connection can only bring it back here.
    if (g_isLost.exchange(true)) _exit(EXIT_FAILURE);
    const char* name = display ? DisplayString(display) : "";
    if (g_save) {
        Log::Warning("The connection to the display {} is broken, so the game saves all and ends", name);
        std::exchange(g_save, nullptr)();
    } else {
        Log::Warning("The connection to the display {} is broken, so the game ends", name);
    }
    // The log writes its last lines as the process ends.
    std::exit(EXIT_FAILURE);
}

}  // namespace

SaveOnDisplayLoss::SaveOnDisplayLoss(std::function<void()> save) {
    g_save = std::move(save);
    XSetIOErrorHandler(SaveAndEnd);
}

SaveOnDisplayLoss::~SaveOnDisplayLoss() {
    g_save = nullptr;
}

}  // namespace engine
