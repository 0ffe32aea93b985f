#include "play/Player.h"

#include "app/Launch.h"
#include "engine/content/Settings.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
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

int FramesIn(float seconds) {
    return std::max(1, RoundToInt(seconds / Time::kPhysicsStep));
}

}  // namespace

Scenario::Scenario(std::string name, std::string summary, std::function<void(Player&)> play)
    : summary(std::move(summary)), play(std::move(play)) {
    All().emplace(std::move(name), *this);
}

std::map<std::string, Scenario>& Scenario::All() {
    static std::map<std::string, Scenario> scenarios;
    return scenarios;
}

Player::Player(Options options) : m_options(std::move(options)), m_hand(~m_options.seed) {}

Player::~Player() {
    Exit();
}

void Player::Launch(const std::string& firstScene) {
    Exit();
    const glm::ivec2 size = m_options.size;
    if (!m_options.shotsFolder.empty() || !m_options.statsFile.empty()) OpenWindow();
    m_engine.emplace(EngineOptions{.contentFolder = Device::DefaultContentFolder(app::kName),
                                   .dataFolder = m_data.Path(),
                                   .seed = m_options.seed,
                                   .wallClockAtLaunch = TestClock(m_options.seed) + m_frames * 16'667LL});
    for (const auto& [key, value] : m_settings) Settings::Set(key, value);
    Screen::FitWindow(size.x, size.y);
    Expect(app::Launch(firstScene), "the game to start");
    if (!firstScene.empty()) WaitForScene(firstScene);
}

void Player::Exit() {
    m_engine.reset();
    m_fingers.clear();
}

bool Player::HasQuit() const {
    return !m_engine || m_engine->WantsToQuit();
}

void Player::OpenWindow() {
    if (m_window) return;
    const glm::ivec2 surface = m_options.shotsFolder.empty() ? m_options.size : glm::max(m_options.size, kRoomiestShot);
    m_window = OpenOffscreenWindow(surface.x, surface.y);
}

void Player::Draw() {
    if (m_window) Graphics::DrawFrame();
}

Alarm::Alarm(Player& player, float seconds) : m_player(player), m_before(player.afterStep) {
    const float moment = player.Seconds() + seconds;
    player.afterStep = [&player, moment, before = m_before] {
        if (before) before();
        if (player.Seconds() >= moment) throw Rang();
    };
}

Alarm::~Alarm() {
    m_player.afterStep = m_before;
}

void Player::Step(float seconds) {
    Expect(!HasQuit(), "the program to be running");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the expectation above has made sure of it.
    Engine& engine = *m_engine;
    m_frames += FramesIn(seconds);
    if (m_options.statsFile.empty()) {
        engine.Frame(seconds);
    } else {
        MeasureFrame(engine);
    }
    if (afterStep) afterStep();
}

void Player::MeasureFrame(Engine& engine) {
    const bool wasBehindOverlay = IsBehindOverlay();
    const FrameStats::Sample sample = FrameStats::Measure(engine);
    const auto where = [&] {
        return fmt::format("{} at {:.2f} s after {}", Scenes::Active().Name(), Seconds(), m_lastMoment);
    };
    if (!wasBehindOverlay && !IsBehindOverlay()) m_stats.Add(sample, where);
    m_stats.WatchPeak(where);
}

void Player::Wait(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Step();
}

bool Player::WaitUpTo(float seconds, const std::function<bool()>& condition) {
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void Player::WaitFor(const std::string& what, const std::function<bool()>& condition, float seconds) {
    Expect(WaitUpTo(seconds, condition), what);
}

void Player::WaitForScene(const std::string& name) {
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
    std::string fileName = fmt::format("{:02}-{}.png", ++m_shotCount, name);
    std::ranges::replace_if(
        fileName, [](char letter) { return letter == ' ' || letter == '/'; }, '-');
    create_directories(m_options.shotsFolder);
    Draw();
    Graphics::SavePng(Graphics::ReadPixels(), m_options.shotsFolder / fileName);
}

void Player::Press(Vec2 point, int finger) {
    m_fingers[finger] = glm::clamp(point, Vec2(0.0f), Screen::Size() - 1.0f);
    Input::Press(finger, m_fingers[finger]);
    Step();
}

void Player::Place(Vec2 point, int finger) {
    m_fingers[finger] = glm::clamp(point, Vec2(0.0f), Screen::Size() - 1.0f);
    Input::Move(finger, m_fingers[finger]);
}

void Player::Slide(Vec2 to, float seconds, int finger) {
    const Vec2 from = m_fingers[finger];
    for (int frame = 1, count = FramesIn(seconds); frame <= count; ++frame) {
        Place(Lerp(from, to, static_cast<float>(frame) / count), finger);
        Step();
    }
}

void Player::Release(int finger) {
    Input::Release(finger);
    if (!HasQuit()) Step();
}

void Player::ReleaseAll() {
    for (const auto& [finger, point] : m_fingers) Input::Release(finger);
    Step();
}

void Player::Tap(Vec2 point, int finger) {
    Press(point, finger);
    WaitUpTo(kTapSeconds, [this] { return HasQuit(); });
    Release(finger);
}

void Player::Tap(const SceneMember* target, int finger) {
    const Vec2 point = PointOf(target);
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
    Screen::FitWindow(size.x, size.y);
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
    if (const auto* rect = target->Get<UiRect>()) return rect->ScreenCenter();
    return PointOf(target->GetTransform().Position());
}

bool Player::IsOnScreen(Vec2 point) const {
    return Area{Vec2(0.0f), Screen::Size()}.Contains(point);
}

bool Player::ShowsWhole(const Area& area) const {
    if (!Camera::Main()) throw Stuck("looking for the main camera");
    const Area view = Camera::Main()->VisibleRect();
    return view.Contains(area.min) && view.Contains(area.max);
}

Vec2 Player::Clumsy(Vec2 point) {
    return point + m_hand.InsideUnitCircle() * kFingertip * Screen::Size().y;
}

Ref<SceneObject> Player::Find(const std::string& path) {
    WaitFor(path, [&] { return FindObject(path) != nullptr; });
    return FindObject(path);
}

}  // namespace play
