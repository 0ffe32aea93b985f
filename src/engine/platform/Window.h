#pragma once

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

namespace Memory {
class PageReturner;
}

struct WindowOptions {
    std::string title = {};
    int width = 1280;
    int height = 720;
    bool isFullscreen = false;
    /// A real GL context that needs no display, for tests and scenarios.
    bool isOffscreen = false;
};

/// The window and its OpenGL ES 3 context. Make it before the Engine, whose services use the context to the end.
class Window {
public:
    /// Logs one error and returns null when there is no display or no GL.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Runs the current engine in real time, at most at the frame rate it asked for, until it quits or the window is
    /// closed.
    void Run(const std::function<void()>& draw);

private:
    Window() = default;
    void PollEvents();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<Memory::PageReturner> m_pageReturner;
};

}  // namespace engine
