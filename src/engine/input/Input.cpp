#include "engine/input/Input.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Service.h"

namespace engine::Input {
namespace {

/// A finger never leaves the glass, though a held mouse goes on beyond the window, and a window may shrink under it.
Vec2 OnScreen(Vec2 position) {
    return glm::clamp(position, Vec2(0.0f), glm::max(Screen::Size() - 1.0f, Vec2(0.0f)));
}

/// A point that a device reported, in the game's pixels as the area lay in the window at that time.
struct Reported {
    Vec2 pixel{0.0f};
    glm::ivec2 window{0};
    glm::ivec2 origin{0};
};

Reported Report(Vec2 pixel) {
    return {pixel, Screen::WindowSize(), Screen::Origin()};
}

/// Where a reported point lies in the game's pixels now. A finger or mouse held still stays on its point of the window,
/// counted from the window's top left, which stays where it is as the window takes another size: the device reports
/// no move, yet the point is another of the area, which is counted from the bottom left and may lie elsewhere.
Vec2 Present(const Reported& point) {
    if (point.window == Screen::WindowSize() && point.origin == Screen::Origin()) return point.pixel;
    const Vec2 fromTopLeft(point.pixel.x + point.origin.x, point.window.y - point.pixel.y - point.origin.y);
    return Vec2(fromTopLeft.x, Screen::WindowSize().y - fromTopLeft.y) - Vec2(Screen::Origin());
}

/// A finger as the device reports it, which may be ahead of what the frames have shown.
struct Contact {
    std::int64_t pointer = 0;
    Reported landing;
    Reported position;
    std::optional<TouchPhase> ending = {};
    std::optional<Touch> shown = {};
};

class InputSystem final : public System {
public:
    Contact* FindDown(std::int64_t pointer) {
        const auto found =
            std::ranges::find_if(contacts, [&](const Contact& c) { return c.pointer == pointer && !c.ending; });
        return found == contacts.end() ? nullptr : &*found;
    }

    std::vector<Contact> contacts;
    std::vector<Touch> touches;
    bool isBackDown = false;
    bool hasBackGoneDown = false;
    bool isBackHeld = false;
    Wheel pendingWheel;
    Wheel wheel;

private:
    SystemOrder Order() const override { return SystemOrder::Input; }

    void OnFrameBegin() override {
        std::erase_if(contacts, [](const Contact& contact) { return contact.shown && contact.shown->IsOver(); });
        touches.clear();
        for (Contact& contact : contacts) {
            contact.shown = contact.shown ? Continued(contact, *contact.shown)
                                          : Touch{FreeId(), TouchPhase::Began, OnScreen(Present(contact.landing))};
            touches.push_back(*contact.shown);
        }
        isBackHeld = std::exchange(hasBackGoneDown, false) || isBackDown;
        wheel = std::exchange(pendingWheel, {});
    }

    static Touch Continued(const Contact& contact, const Touch& shown) {
        const Vec2 position = OnScreen(Present(contact.position));
        const Vec2 delta = position - shown.position;
        const TouchPhase held = delta == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        return {shown.id, contact.ending.value_or(held), position, delta};
    }

    int FreeId() const {
        int id = 0;
        while (std::ranges::any_of(contacts, [&](const Contact& c) { return c.shown && c.shown->id == id; })) ++id;
        return id;
    }
};

InputSystem& State() {
    return Service<InputSystem>();
}

}  // namespace

std::span<const Touch> Touches() {
    return State().touches;
}

const Touch* FindTouch(int id) {
    const auto found = std::ranges::find(State().touches, id, &Touch::id);
    return found == State().touches.end() ? nullptr : &*found;
}

bool IsBackHeld() {
    return State().isBackHeld;
}
Wheel MouseWheel() {
    return State().wheel;
}

void Press(std::int64_t pointer, Vec2 position) {
    Release(pointer);
    if (std::ssize(State().contacts) < kMaxTouches)
        State().contacts.push_back({pointer, Report(position), Report(position)});
}

void Land(std::int64_t pointer, Vec2 position) {
    if (Screen::Contains(position)) return Press(pointer, position);
    Release(pointer);
}

void Move(std::int64_t pointer, Vec2 position) {
    if (Contact* contact = State().FindDown(pointer)) contact->position = Report(position);
}

void Release(std::int64_t pointer) {
    if (Contact* contact = State().FindDown(pointer)) contact->ending = TouchPhase::Ended;
}

void CancelAll() {
    for (Contact& contact : State().contacts) contact.ending = contact.ending.value_or(TouchPhase::Cancelled);
    State().isBackDown = false;
}

void SetBackKey(bool isDown) {
    State().hasBackGoneDown |= isDown && !State().isBackDown;
    State().isBackDown = isDown;
}

void TurnWheel(Vec2 position, Vec2 notches) {
    State().pendingWheel = {position, State().pendingWheel.notches + notches};
}

}  // namespace engine::Input
