/*
 * Plays the game as a person would: it launches the engine, advances it frame by frame and feeds
 * it fingers, counting the played time itself. Waiting, tapping and sliding all advance through
 * Step, which also moves held fingers after a resize, measures costs when asked and calls the
 * afterStep hook. Input goes straight to the engine or, after ActThroughWindow, through an
 * off-screen window with uneven frames. A failed expectation throws Stuck, which ends the
 * scenario. Launch has to come before the first step; repeating it closes the running game but
 * keeps its data folder.
 */
#include "play/Player.h"

#include "app/Launch.h"
#include "engine/content/Settings.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/WrittenFolders.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiRect.h"
#include "support/LoadingScreen.h"
#include "support/OffscreenWindow.h"
#include "support/TestClock.h"

using namespace engine;

namespace play {
namespace {

constexpr float kTapSeconds = 0.08f;
/// Pictures are drawn in the bottom left of the surface, so that it has room for the window's later sizes.
constexpr int kRoomiestShot = 1600;
constexpr float kFingertip = 0.035f;  ///< Its radius, in screen heights.
/// Sets the pace of the frames apart from the hand, which it must not change.
constexpr std::uint64_t kPaceStream = 0x7061636500000000;

// At least one, so that a wait of zero still lets a frame pass.
int FramesIn(float seconds) {
    return std::max(1, RoundToInt(seconds / Time::kPhysicsStep));
}

/// How long the frames of a real window last: mostly one refresh of the display, a little early or late; on a busy
/// device now and then up to four; and once in a while a stall, which may be longer than the engine lets a frame be.
float RealFrame(RandomStream& pace) {
    constexpr float kRefresh = 1.0f / 60.0f;
    constexpr float kBusyChance = 0.18f;
    constexpr float kStallChance = 0.02f;
    // One draw picks the kind: below 0.02 a stall, from there to 0.20 a busy frame, and above that
    // an ordinary one. A second draw sets the length. The longest busy frame, 4/60 or about 0.067
    // s, stays just under the shortest stall.
    const float chance = pace.Value();
    if (chance < kStallChance) return pace.Range(0.07f, 0.15f);
    if (chance < kStallChance + kBusyChance) return kRefresh * pace.Range(1.1f, 4.0f);
    return kRefresh * pace.Range(0.97f, 1.03f);
}

/// A file in a folder that is not declared as written would keep what a killed write of it left for good.
void CheckWrittenFolders(const std::filesystem::path& data) {
    // With an error code the walk ends quietly when a folder cannot be read, instead of throwing.
    // The destructor comes through here too.
    std::error_code failure;
    for (std::filesystem::recursive_directory_iterator entry(data, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        // A file saves/a.json gives "saves", and one directly in the data folder gives ".".
        const std::filesystem::path folder = entry->path().parent_path().lexically_relative(data);
        if (!entry->is_regular_file() || std::ranges::count(Files::WrittenFolders(), folder) > 0) continue;
        Log::Error("The game wrote {} in a folder that it does not declare as written", entry->path().string());
    }
}

}  // namespace

Scenario::Scenario(std::string name, std::string summary, std::function<void(Player&)> play)
    : summary(std::move(summary)), play(std::move(play)) {
    // The list gets a copy of the finished object, since the parameters have been moved from by
    // now. If the name is taken, the earlier scenario stays.
    All().emplace(std::move(name), *this);
}

std::map<std::string, Scenario>& Scenario::All() {
    // Made on first use, so that scenarios defined as globals in different files can register in
    // any order of construction.
    static std::map<std::string, Scenario> scenarios;
    return scenarios;
}

Player::Player(Options options)
    : m_options(std::move(options)), m_hand(~m_options.seed), m_pace(m_options.seed ^ kPaceStream) {}

Player::~Player() {
    Exit();
}

void Player::Launch(const std::string& firstScene) {
    Exit();
    const glm::ivec2 size = m_launchSize;
    // A surface is needed only for pictures, for measuring the drawing or for input through the
    // window.
    if (!m_options.shotsFolder.empty() || !m_options.statsFile.empty() || m_isThroughWindow) OpenWindow();
    // Its surface may be larger, for the pictures.
    if (m_isThroughWindow) m_window->Resize(size.x, size.y);
    // The clock is moved on by the frames played so far, so the game finds a later time when it is
    // launched again.
    m_engine.emplace(EngineOptions{.contentFolder = Device::DefaultContentFolder(app::kName),
                                   .dataFolder = m_data.Path(),
                                   .seed = m_options.seed,
                                   .wallClockAtLaunch = TestClock(m_options.seed) + m_frames * 16'667LL});
    // Settings go in after the engine exists and before the game starts, so that its first look
    // finds them.
    for (const auto& [key, value] : m_settings) Settings::Set(key, value);
    Screen::FitToWindow(size.x, size.y);
    Expect(app::Launch(firstScene), "the game to start");
    if (!firstScene.empty()) WaitForScene(firstScene);
}

void Player::Exit() {
    // The engine goes first, so that files written as it shuts down are checked as well.
    m_engine.reset();
    CheckWrittenFolders(m_data.Path());
    m_fingers.clear();
    m_mouseFinger.reset();
}

bool Player::HasQuit() const {
    return !m_engine || m_engine->WantsToQuit();
}

void Player::OpenWindow() {
    if (m_window) return;
    // With pictures wanted, each side is at least 1600: a size of 1280 by 720 gets a surface of
    // 1600 by 1600.
    const glm::ivec2 surface = m_options.shotsFolder.empty() ? m_options.size : glm::max(m_options.size, kRoomiestShot);
    m_window = OpenOffscreenWindow(surface.x, surface.y);
}

void Player::Draw() {
    if (m_window) Graphics::DrawFrame();
}

// Call it before Launch, which opens and sizes the window because of this flag. An odd seed plays
// with a mouse, an even one with a touch screen.
void Player::ActThroughWindow() {
    m_isThroughWindow = true;
    m_device = m_options.seed % 2 != 0 ? PointerDevice::Mouse : PointerDevice::TouchScreen;
    m_nextFrame = RealFrame(m_pace);
}

StepWatch::StepWatch(Player& player, std::function<void()> check) : m_player(player), m_before(player.afterStep) {
    // The hook found here still runs first and is put back by the destructor, so nested watches
    // have to end in the reverse order of their start.
    player.afterStep = [check = std::move(check), before = m_before] {
        if (before) before();
        check();
    };
}

StepWatch::~StepWatch() {
    m_player.afterStep = m_before;
}

Alarm::Alarm(Player& player, float seconds)
    : m_watch(player, [&player, moment = player.Seconds() + seconds] {
          // Time is that of the game, not of the clock on the wall. The exception leaves through
          // Step, and unwinding the Alarm takes its hook away.
          if (player.Seconds() >= moment) throw Rang();
      }) {}

void Player::Step() {
    const float seconds = m_nextFrame;
    // The following frame's length is drawn ahead, because SlideUntil has to know how far the
    // finger gets during it.
    if (m_isThroughWindow) m_nextFrame = RealFrame(m_pace);
    Step(seconds);
}

void Player::Step(float seconds) {
    Expect(!HasQuit(), "the program to be running");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the expectation above has made sure of it.
    Engine& engine = *m_engine;
    m_frames += FramesIn(seconds);
    m_seconds += seconds;
    if (m_isThroughWindow) m_window->PollEvents();
    // Comes after the events, which may bring the window's new size, and before the frame that is
    // to see the corrected fingers.
    KeepFingersInWindow();
    if (m_options.statsFile.empty()) {
        engine.Frame(seconds);
    } else {
        MeasureFrame(engine, seconds);
    }
    if (afterStep) afterStep();
}

void Player::MeasureFrame(Engine& engine, float seconds) {
    const bool wasBehindOverlay = IsBehindOverlay();
    const FrameStats::Sample sample = FrameStats::Measure(engine, seconds);
    const auto where = [&] {
        return fmt::format("{} at {:.2f} s after {}", Scenes::Active().Name(), Seconds(), m_lastMoment);
    };
    // A frame that begins or ends behind the loading screen is left out of the times, but its
    // memory still counts.
    if (!wasBehindOverlay && !IsBehindOverlay()) m_stats.Add(sample, where);
    m_stats.WatchPeak(where);
}

bool Player::HasPassed(double start, float seconds) const {
    // Half a step short of the whole steps, so that a frame a step long is counted as one however the sum rounds.
    return m_seconds - start >= (FramesIn(seconds) - 0.5) * Time::kPhysicsStep;
}

void Player::Wait(float seconds) {
    for (const double start = m_seconds; !HasPassed(start, seconds);) Step();
}

bool Player::WaitUpTo(float seconds, const std::function<bool()>& condition) {
    // The condition is asked before the time, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts.
    for (const double start = m_seconds; !condition();) {
        if (HasPassed(start, seconds)) return false;
        Step();
    }
    return true;
}

void Player::WaitFor(const std::string& what, const std::function<bool()>& condition, float seconds) {
    Expect(WaitUpTo(seconds, condition), what);
}

void Player::WaitForScene(const std::string& name) {
    // A scene can be active while the loading screen still covers it, and taps would then come too
    // early.
    WaitFor("the scene " + name, [&] { return Scenes::Active().Name() == name && !IsBehindOverlay(); });
}

void Player::Expect(bool holds, const std::string& what) {
    if (holds) return;
    SaveShot("stuck");
    throw Stuck("waiting for " + what);
}

void Player::Reach(const std::string& moment) {
    m_lastMoment = moment;
    fmt::print("{:8.2f} s  {}\n", Seconds(), moment);
    SaveShot(moment);
}

void Player::SaveShot(const std::string& name) {
    if (m_options.shotsFolder.empty() || !m_window || !m_engine) return;
    // As the third picture, "back on the road" becomes 03-back-on-the-road.png.
    std::string fileName = fmt::format("{:02}-{}.png", ++m_shotCount, name);
    std::ranges::replace_if(
        fileName, [](char letter) { return letter == ' ' || letter == '/'; }, '-');
    create_directories(m_options.shotsFolder);
    Draw();
    Graphics::SavePng(Graphics::ReadPixels(), m_options.shotsFolder / fileName);
}

void Player::Act(PointerAction action, int finger) {
    const Vec2 point = m_fingers[finger];
    if (m_isThroughWindow) {
        // A mouse has one button, so moves and releases of a finger that does not hold it are
        // dropped.
        const bool isHeld = m_device == PointerDevice::TouchScreen || m_mouseFinger == finger;
        return isHeld ? m_window->Report(m_device, action, point, finger) : void();
    }
    if (action == PointerAction::Press) Input::Press(finger, point);
    if (action == PointerAction::Move) Input::Move(finger, point);
    if (action == PointerAction::Release) Input::Release(finger);
}

void Player::Press(Vec2 point, int finger) {
    if (m_isThroughWindow && m_device == PointerDevice::Mouse) {
        if (m_mouseFinger && *m_mouseFinger != finger) throw Stuck("a second finger on a mouse");
        m_mouseFinger = finger;
    }
    // Points end one short of the size: on a screen 1920 wide, the last x is 1919.
    m_fingers[finger] = glm::clamp(point, Vec2(0.0f), Screen::Size() - 1.0f);
    Act(PointerAction::Press, finger);
    Step();
}

// Takes no step, so several fingers can be moved within the same frame.
void Player::Place(Vec2 point, int finger) {
    m_fingers[finger] = glm::clamp(point, Vec2(0.0f), Screen::Size() - 1.0f);
    Act(PointerAction::Move, finger);
}

void Player::Slide(Vec2 to, float seconds, int finger) {
    SlideUntil(
        to, seconds, [] { return false; }, finger);
}

bool Player::SlideUntil(Vec2 to, float seconds, const std::function<bool()>& condition, int finger) {
    const Vec2 from = m_fingers[finger];
    const double start = m_seconds;
    const double length = FramesIn(seconds) * double{Time::kPhysicsStep};
    for (float progress = 0.0f; progress < 1.0f;) {
        // Asked before each move and once more after the last, and the finger stays down in either
        // case. Progress follows played time, not the number of frames: in a slide ten steps long,
        // a frame of one step covers a tenth and a frame of three steps covers three tenths.
        if (condition()) return true;
        // Where the finger is by the end of the coming frame.
        progress = std::min(1.0f, static_cast<float>((m_seconds + m_nextFrame - start) / length));
        Place(Lerp(from, to, progress), finger);
        Step();
    }
    return condition();
}

void Player::Release(int finger) {
    Act(PointerAction::Release, finger);
    // Only after the release has been reported, since Act drops it for a finger that no longer
    // holds the mouse.
    if (m_mouseFinger == finger) m_mouseFinger.reset();
    // A tap may have closed the program, and a step would then fail.
    if (!HasQuit()) Step();
}

void Player::ReleaseAll() {
    // All fingers are lifted before the one step, so the game sees them go together.
    for (const auto& [finger, point] : m_fingers) Act(PointerAction::Release, finger);
    m_mouseFinger.reset();
    Step();
}

void Player::Tap(Vec2 point, int finger) {
    Press(point, finger);
    // Ends early when the press itself quits the program, where a plain Wait would throw.
    WaitUpTo(kTapSeconds, [this] { return HasQuit(); });
    Release(finger);
}

void Player::Tap(const SceneMember* target, int finger) {
    const Vec2 point = PointOf(target);
    // Without this check, Press would pull the point to the edge of the screen and tap something
    // else.
    Expect(IsOnScreen(point), target->GetObject().Path() + " to be on screen");
    Tap(point, finger);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds, int finger) {
    Press(from, finger);
    Wait(kTapSeconds);
    Slide(to, seconds, finger);
    Release(finger);
}

void Player::PressBack() {
    Input::SetBackKey(true);
    Input::SetBackKey(false);
    Step();
}

void Player::Resize(glm::ivec2 size) {
    m_windowBeforeResize = Screen::WindowSize();
    m_fingersInWindow.clear();
    // Has to be worked out before the resize, while the old size still applies. A finger in the
    // middle of a window 800 wide is kept as 400.
    for (const auto& [finger, point] : m_fingers) {
        m_fingersInWindow[finger] = Screen::ToWindow(point) * Vec2(m_windowBeforeResize);
    }
    m_isThroughWindow ? m_window->Resize(size.x, size.y) : Screen::FitToWindow(size.x, size.y);
    // Takes effect at once if the size has already changed; otherwise the fingers stay noted and
    // Step tries again.
    KeepFingersInWindow();
}

// A finger held still stays where it is on the window, whose top left stays in place, which is another point of the
// game's area once the window has taken its new size. The window of a real display takes it a frame or so later.
void Player::KeepFingersInWindow() {
    if (m_fingersInWindow.empty() || Screen::WindowSize() == m_windowBeforeResize) return;
    for (const auto& [finger, point] : m_fingersInWindow) {
        m_fingers[finger] =
            glm::clamp(Screen::FromWindow(point / Vec2(Screen::WindowSize())), Vec2(0.0f), Screen::Size() - 1.0f);
    }
    m_fingersInWindow.clear();
}

Vec2 Player::At(float x, float y) const {
    return Vec2(x, y) * Screen::Size();
}

Vec2 Player::PointOf(Vec3 world) const {
    if (!Camera::Main()) throw Stuck("looking for the main camera");
    return Camera::Main()->WorldToScreenPoint(world);
}

Vec2 Player::PointOf(const SceneMember* target) const {
    if (!target) throw Stuck("aiming at something that is not there");
    // Interface elements give their screen position themselves; other objects go through the main
    // camera.
    if (const auto* rect = target->Get<UiRect>()) return rect->ScreenCenter();
    return PointOf(target->GetTransform().Position());
}

bool Player::IsOnScreen(Vec2 point) const {
    return Area{Vec2(0.0f), Screen::Size()}.Contains(point);
}

bool Player::ShowsWhole(const Area& area) const {
    if (!Camera::Main()) throw Stuck("looking for the main camera");
    const Area view = Camera::Main()->VisibleRect();
    // Two opposite corners are enough, as both areas are upright rectangles.
    return view.Contains(area.min) && view.Contains(area.max);
}

Vec2 Player::Clumsy(Vec2 point) {
    // Both directions scale with the height, so the miss stays round on a wide screen: at a height
    // of 1000 it is at most 35.
    return point + m_hand.InsideUnitCircle() * kFingertip * Screen::Size().y;
}

Ref<SceneObject> Player::Find(const std::string& path) {
    // Throws if the object never turns up, so the second look finds one.
    WaitFor(path, [&] { return FindObject(path) != nullptr; });
    return FindObject(path);
}

}  // namespace play
