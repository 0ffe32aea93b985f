/*
 * Plays at random with up to five fingers, the back key, pauses and window sizes. The constructor
 * draws a temper, and Mash then repeats one cycle: fingers, device, one step of the game. A finger
 * goes through Land, Move and Lift, with its state in m_fingers, which has to agree with what
 * Input was told. PickPoint chooses where touches land and where drags head, and steers most bouts
 * away from buttons that would end the play.
 */
#include "play/monkey/Masher.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupPanel.h"

using namespace engine;

namespace play {
namespace {

constexpr std::array<glm::ivec2, 5> kTabletSizes{{{1280, 720}, {1024, 768}, {1560, 720}, {1280, 800}, {800, 480}}};
constexpr int kShortestSide = 240;
constexpr int kLongestSide = 1600;

constexpr float kThumbChance = 0.3f;
constexpr float kThingShare = 0.55f;
constexpr float kRepeatShare = 0.15f;

// Times a second.
constexpr float kSlaps = 0.15f;
constexpr float kBackPresses = 0.15f;
constexpr float kPauses = 0.1f;
constexpr float kResizes = 0.1f;
constexpr float kSlowFrames = 0.3f;

template <class List>
auto PickFrom(RandomStream& hand, const List& items) {
    // Needs a list that is not empty. An entry that is listed more than once is picked more often,
    // which is how the lists below set their odds.
    return items[hand.Range(0, static_cast<int>(items.size()))];
}

/// The middles of the controls that a finger can get at.
std::vector<Vec2> ControlPoints(const Player& player) {
    std::vector<Vec2> points;
    for (const UiRect* rect : FindAll<UiRect>()) {
        if (!rect->Get<IPressHandler>() && !rect->Get<IDragHandler>()) continue;
        const Vec2 point = rect->ScreenCenter();
        // Asks what a touch would really hit, so a control under a popup is left out. A hit on a
        // child of the control counts as the control.
        const SceneObject* hit = player.IsOnScreen(point) ? EventSystem::HitAt(point) : nullptr;
        if (hit && hit->GetTransform().IsWithin(rect->GetTransform())) points.push_back(point);
    }
    return points;
}

/// The middles of all colliders in view, among which is everything in the world that answers a touch.
std::vector<Vec2> ThingPoints(const Player& player) {
    std::vector<Vec2> points;
    if (!Camera::Main()) return points;
    for (const Collider* collider : FindAll<Collider>()) {
        const Vec2 point = player.PointOf(collider->WorldBounds().Center());
        if (player.IsOnScreen(point)) points.push_back(point);
    }
    return points;
}

// Judged by the middle of the screen: a popup covers it, while buttons along the edges do not.
bool IsCanvasInFront(const Player& player) {
    return EventSystem::HitAt(player.At(0.5f, 0.5f)) != nullptr;
}

bool IsQuitOffered() {
    const auto* manager = PW::UIManager::Instance();
    const Button* quit = manager ? manager->PopupPanel->imagePlusTextPanel.twoButtonsFirstOne.Get() : nullptr;
    return quit && quit->GetObject().IsActive();
}

}  // namespace

// The later members draw from m_hand, so it has to be declared before them. Five of the seven
// button shares are zero, and a zero share also turns on the detour in PickPoint.
Masher::Masher(Player& player)
    : m_player(player),
      m_hand(player.Hand()),
      m_fingersInUse(m_hand.Range(0, static_cast<int>(m_fingers.size())) + 1),
      m_landingsPerSecond(PickFrom(m_hand, std::array{1.0f, 3.0f, 10.0f})),
      m_buttonShare(PickFrom(m_hand, std::array{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.02f, 0.3f})),
      m_deviceUse(PickFrom(m_hand, std::array{0.0f, 0.3f, 1.0f, 4.0f})) {}

void Masher::Mash(float seconds) {
    // A thumb that holds the tablet drives the truck.
    if (m_player.Chance(kThumbChance)) Land(0, m_player.At(m_player.Chance(0.5f) ? 0.02f : 0.98f, 0.6f), seconds);
    for (const float end = m_player.Seconds() + seconds; m_player.Seconds() < end;) {
        UseFingers();
        UseDevice();
        // A slow frame lasts up to 0.4 seconds, but Happens and Move still reckon with one physics
        // step.
        m_player.Step(Happens(kSlowFrames) ? m_hand.Range(0.0f, 0.4f) : Time::kPhysicsStep);
    }
    // Fingers lift before the window changes, so that they are released at positions that belong
    // to the old size.
    for (int id = 0; id < std::ssize(m_fingers); ++id) Lift(id);
    Input::SetBackKey(false);
    if (std::ranges::count(kTabletSizes, glm::ivec2(Screen::Size())) == 0)
        m_player.Resize(PickFrom(m_hand, kTabletSizes));
    m_player.ReleaseAll();
}

// Turns a rate into the chance for one step. With a step of 0.02 seconds, 10 a second would give
// 0.2.
bool Masher::Happens(float perSecond) {
    return m_player.Chance(perSecond * Time::kPhysicsStep);
}

Vec2 Masher::PickPoint() {
    const Vec2 point = PickAnyPoint();
    // In a bout that avoids buttons, a point that hits a widget is swapped for the middle of the
    // screen. The middle is known to be free, as no canvas is in front there.
    const bool isOnWayOut = m_buttonShare == 0.0f && !IsCanvasInFront(m_player) && EventSystem::HitAt(point);
    return isOnWayOut ? m_player.At(0.5f, 0.5f) : point;
}

Vec2 Masher::PickAnyPoint() {
    std::vector<Vec2> targets;
    if (m_player.Chance(kRepeatShare)) {
        // The same spot again makes double taps and rapid tapping likely.
        return m_lastLanding;
    } else if (m_player.Chance(IsCanvasInFront(m_player) ? kThingShare : m_buttonShare)) {
        // With a canvas in front, controls get 0.85 * 0.55, or about 47 percent of the picks. With
        // none and a zero share, colliders get those 47 percent instead.
        targets = ControlPoints(m_player);
    } else if (m_player.Chance(kThingShare)) {
        targets = ThingPoints(m_player);
    }
    if (!targets.empty()) return m_player.Clumsy(PickFrom(m_hand, targets));
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and the same stream must give the same point.
    const float x = m_hand.Value();
    return m_player.At(x, m_hand.Value());
}

void Masher::Land(int id, Vec2 point, float seconds) {
    // The last pixel of a width of 800 is 799, hence the minus one.
    m_lastLanding = glm::clamp(point, Vec2(0.0f), Screen::Size() - 1.0f);
    // Replaces the whole finger, so the gesture falls back to Hold until UseFingers picks another.
    // The thumb in Mash relies on this to stay put.
    m_fingers[id] = {.isDown = true, .position = m_lastLanding, .liftTime = m_player.Seconds() + seconds};
    Input::Press(id, m_lastLanding);
    // Press and release then fall between the same two steps.
    if (seconds == 0.0f) Lift(id);
}

void Masher::Move(int id) {
    Finger& finger = m_fingers[id];
    if (finger.gesture == Gesture::Hold) return;
    finger.position = MoveTowards(finger.position, finger.goal, finger.speed * Time::kPhysicsStep);
    Input::Move(id, finger.position);
    if (finger.gesture == Gesture::Scrub && finger.position == finger.goal) {
        // A mouse goes on beyond the window, so nothing keeps this on screen.
        finger.goal += m_hand.InsideUnitCircle() * 0.3f * Screen::Size();
    }
}

void Masher::Lift(int id) {
    if (!std::exchange(m_fingers[id].isDown, false)) return;
    // Slides the finger into the corner first, so that it is not released on the quit button.
    if (IsQuitOffered()) Input::Move(id, Vec2(0.0f));
    Input::Release(id);
}

void Masher::UseFingers() {
    if (Happens(kSlaps)) Slap();
    for (int id = 0; id < std::ssize(m_fingers); ++id) {
        Finger& finger = m_fingers[id];
        if (finger.isDown) {
            m_player.Seconds() < finger.liftTime ? Move(id) : Lift(id);
        } else if (id < m_fingersInUse && Happens(m_landingsPerSecond)) {
            const float seconds = PickFrom(m_hand, std::array{0.0f, 0.05f, 0.1f, 0.15f, 0.4f, 0.8f, 1.5f, 4.0f});
            Land(id, PickPoint(), seconds);
            // Too short for a gesture: the touch stays a Hold.
            if (seconds < 0.2f) continue;
            finger.gesture = PickFrom(m_hand, std::array{Gesture::Hold, Gesture::Drag, Gesture::Drag, Gesture::Scrub});
            finger.goal = PickPoint();
            finger.speed = PickFrom(m_hand, std::array{0.4f, 1.0f, 3.0f, 20.0f}) * Screen::Size().x;
        }
    }
}

/// The whole hand lands in one frame and lifts in another.
void Masher::Slap() {
    const float seconds = m_hand.Range(0.02f, 0.3f);
    for (int id = 0; id < std::ssize(m_fingers); ++id) {
        // Takes all five fingers, even those beyond m_fingersInUse, but leaves alone any that are
        // already down.
        if (!m_fingers[id].isDown) Land(id, PickPoint(), seconds);
    }
}

void Masher::UseDevice() {
    constexpr float kBackReleases = 6.0f;
    if (Happens(kBackPresses * m_deviceUse)) Input::SetBackKey(true);
    if (Happens(kBackReleases)) Input::SetBackKey(false);

    if (Happens(kPauses * m_deviceUse)) {
        Input::CancelAll();
        // The cancelled touches are forgotten here too, or Lift would later release fingers that
        // Input no longer holds.
        m_fingers = {};
        Engine::Current().SetPaused(true);
        Engine::Current().SetPaused(false);
    }
    if (Happens(kResizes * m_deviceUse)) {
        const glm::ivec2 any{m_hand.Range(kShortestSide, kLongestSide), m_hand.Range(kShortestSide, kLongestSide)};
        m_player.Resize(m_player.Chance(0.5f) ? any : PickFrom(m_hand, kTabletSizes));
    }
}

}  // namespace play
