#include "support/OffscreenWindow.h"

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

/// Keeps the GL driver loaded. Otherwise the tables that only its globals point to would be reported as leaks.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

std::unique_ptr<engine::Window> OpenOffscreenWindow(int width, int height) {
    auto window = engine::Window::Open({.width = width, .height = height, .isOffscreen = true});
    if (!window) throw std::runtime_error("there is no GL context");
    return window;
}
