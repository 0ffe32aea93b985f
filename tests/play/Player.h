#pragma once

#include <map>
#include <stdexcept>

#include "engine/core/Core.h"
#include "engine/core/Engine.h"
#include "engine/math/Bounds.h"
#include "engine/platform/Window.h"
#include "play/FrameStats.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace play {

using engine::Vec2;
using engine::Vec3;

struct Options {
    std::uint64_t seed = 1;
    glm::ivec2 size{1280, 720};
    /// Game time for the open-ended scenarios.
    std::optional<float> minutes;
    /// Where an open-ended scenario starts.
    std::string scene;
    std::filesystem::path shotsFolder;
    std::filesystem::path statsFile;
};

/// Ends a scenario that cannot go on.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The child in a scenario: it looks at the game, and acts with fingers and the back key only. Every call that takes
/// time steps the game until it is done. Points are pixels from the bottom left. Objects may be destroyed by any
/// step, so keep them in a Ref.
class Player {
public:
    explicit Player(Options options);
    ~Player();

    /// A line of the user's settings file for the launches that follow.
    void Configure(const std::string& key, const std::string& value) { m_settings[key] = value; }
    /// Starts the program, after ending the run before it, if any. The data folder is fresh only the first time.
    /// With a scene's name, that opens in place of the main menu and this returns once it shows.
    void Launch(const std::string& firstScene = {});
    void Exit();
    bool HasQuit() const;

    /// Makes Draw possible in the launches that follow, as --shots and --stats do.
    void OpenWindow();
    void Draw();
    /// From the next launch on, the fingers act as a person's do: through the window's own events, those of a mouse on
    /// odd seeds and of a touch screen on even ones, while the frames come at a real window's uneven pace. A mouse
    /// has one finger.
    void ActThroughWindow();

    /// One frame, as long as the next frame lasts.
    void Step();
    /// One frame of that length, which on a busy device may cover more than a step.
    void Step(float seconds);
    /// A step long, unless the frames come at a real window's pace.
    float NextFrame() const { return m_nextFrame; }
    void Wait(float seconds);
    /// Steps until the condition holds. `what` completes "waiting for ...".
    void WaitFor(const std::string& what, const std::function<bool()>& condition, float seconds = 20.0f);
    /// The same, but running out of time only gives false.
    bool WaitUpTo(float seconds, const std::function<bool()>& condition);
    /// Until that scene is the active one and the loading overlay has gone.
    void WaitForScene(const std::string& name);
    void Expect(bool holds, const std::string& what);
    /// Names a moment: it is reported, and saved as a picture for --shots.
    void Reach(const std::string& moment);

    void Press(Vec2 point, int finger = 0);
    /// Moves a finger at once, for the next step. For fingers that follow something, or move together.
    void Place(Vec2 point, int finger = 0);
    void Slide(Vec2 to, float seconds, int finger = 0);
    /// The same, but the finger stops where it is as soon as the condition holds. Gives whether it did.
    bool SlideUntil(Vec2 to, float seconds, const std::function<bool()>& condition, int finger = 0);
    void Release(int finger = 0);
    void Tap(Vec2 point, int finger = 0);
    /// Taps the middle of a widget, or an object's position, which must be on screen.
    void Tap(const engine::SceneMember* target, int finger = 0);
    void ReleaseAll();
    void Drag(Vec2 from, Vec2 to, float seconds = 0.5f, int finger = 0);
    void PressBack();
    /// Gives the window another size. A finger held still stays where it lies on the window, as on a real one.
    void Resize(glm::ivec2 size);
    /// Where a finger lies, or last lay, in the game's pixels.
    Vec2 FingerPoint(int finger = 0) const { return m_fingers.contains(finger) ? m_fingers.at(finger) : Vec2(0.0f); }
    /// The size of the window at the launches that follow, which is --size until this is called.
    void SetLaunchSize(glm::ivec2 size) { m_launchSize = size; }

    /// From fractions of the screen.
    Vec2 At(float x, float y) const;
    /// Where the main camera shows a point of the world.
    Vec2 PointOf(Vec3 world) const;
    Vec2 PointOf(const engine::SceneMember* target) const;
    bool IsOnScreen(Vec2 point) const;
    /// Whether the main camera shows all of the area, a picture's world bounds for one.
    bool ShowsWhole(const engine::Area& area) const;

    // A small child's hand, different for each seed.
    /// Off by up to a fingertip.
    Vec2 Clumsy(Vec2 point);
    /// Somewhat faster or slower.
    float Paced(float seconds) { return seconds * m_hand.Range(0.6f, 1.6f); }
    bool Chance(float probability) { return m_hand.Value() < probability; }
    engine::RandomStream& Hand() { return m_hand; }

    /// Both wait for an active one to exist.
    template <class T>
    engine::Ref<T> Find() {
        WaitFor(typeid(T).name(), [] { return engine::FindFirst<T>() != nullptr; });
        return engine::FindFirst<T>();
    }
    engine::Ref<engine::SceneObject> Find(const std::string& path);

    const Options& GetOptions() const { return m_options; }
    const std::filesystem::path& DataFolder() const { return m_data.Path(); }
    /// Game time over all launches.
    float Seconds() const { return static_cast<float>(m_seconds); }
    const std::string& LastMoment() const { return m_lastMoment; }
    const FrameStats& Stats() const { return m_stats; }

    /// An error that the scenario has not taken by its end fails it.
    LogCapture log;
    /// Runs after every step, and may throw.
    std::function<void()> afterStep;

private:
    void MeasureFrame(engine::Engine& engine, float seconds);
    /// Tells the game what a finger does, by way of the window when it acts through it.
    void Act(engine::PointerAction action, int finger);
    /// Whether that much game time has passed since `start`, counted in whole steps as a wait is.
    bool HasPassed(double start, float seconds) const;
    void SaveShot(const std::string& name);
    /// Puts the fingers where they lie on the window once it has taken the size it was given.
    void KeepFingersInWindow();

    Options m_options;
    glm::ivec2 m_launchSize = m_options.size;
    TempFolder m_data;
    std::map<std::string, std::string> m_settings;
    std::unique_ptr<engine::Window> m_window;
    std::optional<engine::Engine> m_engine;
    std::map<int, Vec2> m_fingers;
    /// Where the fingers lay on the window, in its pixels from its top left, when it was given another size.
    std::map<int, Vec2> m_fingersInWindow;
    glm::ivec2 m_windowBeforeResize{0};
    engine::RandomStream m_hand;
    bool m_isThroughWindow = false;
    engine::PointerDevice m_device = engine::PointerDevice::TouchScreen;
    std::optional<int> m_mouseFinger;
    engine::RandomStream m_pace;
    float m_nextFrame = engine::Time::kPhysicsStep;
    double m_seconds = 0.0;
    FrameStats m_stats;
    std::string m_lastMoment = "the start";
    int m_frames = 0;
    int m_shotCount = 0;
};

/// While it lives, runs the check after every step, after the hook that was there before, which it then puts back.
class StepWatch {
public:
    StepWatch(Player& player, std::function<void()> check);
    ~StepWatch();
    StepWatch(const StepWatch&) = delete;
    StepWatch& operator=(const StepWatch&) = delete;

private:
    Player& m_player;
    std::function<void()> m_before;
};

/// While it lives, ends whatever is being played by throwing `Rang` after every step from its moment on.
class Alarm {
public:
    struct Rang {};

    Alarm(Player& player, float seconds);

private:
    StepWatch m_watch;
};

/// Declared at namespace scope: `const Scenario kBoot("boot", "the splash, then the main menu", &PlayBoot);`
struct Scenario {
    Scenario(std::string name, std::string summary, std::function<void(Player&)> play);
    static std::map<std::string, Scenario>& All();

    std::string summary;
    std::function<void(Player&)> play;
};

}  // namespace play
