#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector.h"

struct SDL_Window;

namespace engine {

namespace Memory {
class PageReturner;
}
struct Pixels;

struct WindowOptions {
    std::string title = {};
    int width = 1280;
    int height = 720;
    /// Fills the screen, whatever the size asked for.
    bool isFullscreen = false;
    /// A real GL context that needs no display, for tests and scenarios.
    bool isOffscreen = false;
};

/// What a person points with: the mouse is one finger, and a touch screen takes many.
enum class PointerDevice { Mouse, TouchScreen };
enum class PointerAction { Press, Move, Release };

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
    /// Handles what the system has reported since it was last asked: the mouse, touches, keys, focus and size.
    void PollEvents();
    /// Gives the game's area the window's drawable as it is now, as each poll of the events and each frame before it
    /// draws do: for the start, so that the first scene is laid out for the window it shows in, whatever size was asked
    /// for.
    void FitScreenToWindow();

    /// What the desktop shows for the window, as in its task bar and its switcher.
    void SetIcon(const Pixels& picture);

    /// As a person does by dragging its border. The game sees the new size with the next events, or at the latest when
    /// it draws its next frame.
    void Resize(int width, int height);
    /// Puts what the device reports when a person acts into the window's queue, for a program that stands in for a
    /// person. `point` is in the game's pixels from the bottom left; `finger` tells a touch screen's fingers apart.
    void Report(PointerDevice device, PointerAction action, Vec2 point, int finger = 0);

private:
    using Clock = std::chrono::steady_clock;

    Window() = default;
    /// Until the next frame is due, handles the window's events as they come. A change of the drawable's size ends the
    /// wait, so that the picture for the new size follows at once, where the old one would be shown a frame longer.
    void AwaitFrame(Clock::time_point due);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<Memory::PageReturner> m_pageReturner;
};

}  // namespace engine
