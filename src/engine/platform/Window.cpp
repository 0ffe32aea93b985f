#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Process.h"
#include "engine/render/Pixels.h"

namespace engine {
namespace {

constexpr std::int64_t kMousePointer = -1;
constexpr int kSmallestSide = 240;
/// Often enough that a scene is not held at the size of its busiest moment; trimming takes about a millisecond.
constexpr std::chrono::seconds kPageReturnInterval(2);

/// About as many threads as the game makes of its own: the log's, the workers', the writes' and the sounds'.
constexpr unsigned kOwnThreads = 8;

/// Whether the system lets the program have that many more threads at once.
bool CanHaveThreads(unsigned count) {
    std::promise<void> release;
    const std::shared_future<void> isReleased = release.get_future().share();
    std::vector<std::jthread> threads;
    try {
        while (threads.size() < count) threads.emplace_back([isReleased] { isReleased.wait(); });
    } catch (const std::system_error&) {
    }
    release.set_value();
    return threads.size() == count;
}

/// The system's software GL draws with a thread for each processor, which it makes with the context, and waits for
/// them for ever when it cannot have them: where the system lets the program have fewer threads than that, it draws on
/// the game's own thread instead. Before the video starts, which may make the GL's threads.
void DrawWithoutThreadsWhereNoneCanBeHad() {
    const unsigned drawing = std::max(std::thread::hardware_concurrency(), 1U);
    if (!SDL_getenv("LP_NUM_THREADS") && !CanHaveThreads(drawing + kOwnThreads)) SDL_setenv("LP_NUM_THREADS", "0", 1);
}

bool StartVideo(bool isOffscreen) {
    DrawWithoutThreadsWhereNoneCanBeHad();
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself, SDL falls back to its offscreen driver, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    // The program decides what the system's signals do (`Process::CatchEndingSignals`).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The system's idle rule holds, as on a tablet, until the game asks to keep the screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// From fractions of the window, counted from its top left, to the game's pixels, which may lie on a bar beside it.
Vec2 ToPixels(float x, float y) {
    return Screen::FromWindow({x, y});
}

Vec2 MousePixels(SDL_Window* window, int x, int y) {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return ToPixels(static_cast<float>(x) / width, static_cast<float>(y) / height);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::CancelAll();
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) Engine::Current().SetPaused(true);
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Engine::Current().SetPaused(false);
    }
}

void HandleEvent(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Engine::Current().Quit();
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event.window);
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            return Engine::Current().SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) return;
            return Input::SetBackKey(event.type == SDL_KEYDOWN);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Land(kMousePointer, MousePixels(window, event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            return Input::Move(kMousePointer, MousePixels(window, event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Release(kMousePointer);
        case SDL_MOUSEWHEEL:
            return Input::TurnWheel(MousePixels(window, event.wheel.mouseX, event.wheel.mouseY),
                                    {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
            return Input::Land(event.tfinger.fingerId, ToPixels(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERMOTION:
            return Input::Move(event.tfinger.fingerId, ToPixels(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERUP:
            return Input::Release(event.tfinger.fingerId);
    }
}

SDL_Event TouchEvent(PointerAction action, Vec2 fraction, int finger, Uint32 windowId) {
    constexpr SDL_TouchID kTouchScreen = 1;
    constexpr std::array kTypes{SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    SDL_Event event{};
    event.tfinger = {.type = static_cast<Uint32>(kTypes.at(static_cast<std::size_t>(action))),
                     .timestamp = SDL_GetTicks(),
                     .touchId = kTouchScreen,
                     .fingerId = finger,
                     .x = fraction.x,
                     .y = fraction.y,
                     .pressure = action == PointerAction::Release ? 0.0f : 1.0f,
                     .windowID = windowId};
    return event;
}

SDL_Event MouseEvent(PointerAction action, glm::ivec2 point, Uint32 windowId) {
    SDL_Event event{};
    if (action == PointerAction::Move) {
        event.motion = {.type = SDL_MOUSEMOTION,
                        .timestamp = SDL_GetTicks(),
                        .windowID = windowId,
                        .state = SDL_BUTTON_LMASK,
                        .x = point.x,
                        .y = point.y};
    } else {
        const bool isPress = action == PointerAction::Press;
        event.button = {.type = static_cast<Uint32>(isPress ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                        .timestamp = SDL_GetTicks(),
                        .windowID = windowId,
                        .button = SDL_BUTTON_LEFT,
                        .state = isPress ? Uint8{SDL_PRESSED} : Uint8{SDL_RELEASED},
                        .clicks = 1,
                        .x = point.x,
                        .y = point.y};
    }
    return event;
}

/// The size of a window that fills the screen: all of the display that a centred window opens on. A display with no
/// window manager leaves a window at the size it was made, whatever it was asked to fill, so it is made that large.
glm::ivec2 FullscreenSize(const WindowOptions& options) {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(0, &display) != 0) return {options.width, options.height};
    return {display.w, display.h};
}

glm::ivec2 DrawableSize(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

/// A little under a frame at the rate the game asked for, so that a display of that rate sets the pace itself.
std::chrono::microseconds ShortestFrame() {
    constexpr std::chrono::microseconds kShortestAtSixty(16'400);
    const int rate = Time::TargetFrameRate();
    return rate > 0 ? kShortestAtSixty * 60 / rate : std::chrono::microseconds(0);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    Memory::StopHoardingBigBlocks();
    std::unique_ptr<Window> window(new Window);
    window->m_pageReturner = std::make_unique<Memory::PageReturner>(kPageReturnInterval);
    if (StartVideo(options.isOffscreen)) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        const glm::ivec2 size =
            options.isFullscreen ? FullscreenSize(options) : glm::ivec2(options.width, options.height);
        window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            size.x, size.y, flags);
    }
    if (window->m_window) window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) {
        Log::Error("Cannot open a window; it needs a display with OpenGL ES 3 ({})", SDL_GetError());
        return nullptr;
    }
    if (!options.isOffscreen) SDL_SetWindowMinimumSize(window->m_window, kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    return window;
}

Window::~Window() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(m_window, event);
    if (Process::IsAskedToEnd()) Engine::Current().Quit();
    FitScreenToWindow();
}

void Window::FitScreenToWindow() {
    const glm::ivec2 size = DrawableSize(m_window);
    Screen::FitToWindow(size.x, size.y);
}

void Window::AwaitFrame(Clock::time_point due) {
    using std::chrono::milliseconds;
    const glm::ivec2 size = DrawableSize(m_window);
    for (auto left = due - Clock::now(); left >= milliseconds(1); left = due - Clock::now()) {
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(duration_cast<milliseconds>(left).count())) == 0) continue;
        PollEvents();
        if (DrawableSize(m_window) != size || Engine::Current().WantsToQuit()) return;
    }
    std::this_thread::sleep_until(due);
}

void Window::SetIcon(const Pixels& picture) {
    // The surface only borrows the pixels, and the window keeps a copy of its own.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.data.data()), picture.width, picture.height, 32,
                                           picture.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Log::Error("The window's icon cannot be set ({})", SDL_GetError());
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(m_window, width, height);
}

void Window::Report(PointerDevice device, PointerAction action, Vec2 point, int finger) {
    const Vec2 fraction = Screen::ToWindow(point);
    const Uint32 windowId = SDL_GetWindowID(m_window);
    SDL_Event event{};
    if (device == PointerDevice::TouchScreen) {
        event = TouchEvent(action, fraction, finger, windowId);
    } else {
        int width = 1, height = 1;
        SDL_GetWindowSize(m_window, &width, &height);
        const Vec2 windowPoint = fraction * Vec2(width, height);
        event = MouseEvent(action, {RoundToInt(windowPoint.x), RoundToInt(windowPoint.y)}, windowId);
    }
    if (SDL_PushEvent(&event) < 0) Log::Error("The window's queue refused an event ({})", SDL_GetError());
}

void Window::Run(const std::function<void()>& draw) {
    Engine& engine = Engine::Current();
    // The window may have changed size while the frame was updated, after the events were polled. The system already
    // shows the old picture cut or stretched to the new size, and a frame drawn for the old size would go on doing so.
    const auto drawForTheSizeShown = [&] {
        SDL_PumpEvents();
        FitScreenToWindow();
        draw();
    };
    for (auto last = Clock::now(); !engine.WantsToQuit();) {
        AwaitFrame(last + ShortestFrame());
        const auto now = Clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
        PollEvents();
        // A quit asked for since the last frame, as one asked for during the start, draws no more.
        if (engine.WantsToQuit()) break;
        if (engine.IsPaused()) continue;
        engine.Frame(elapsed.count(), drawForTheSizeShown);
        SDL_GL_SwapWindow(m_window);
    }
}

}  // namespace engine
