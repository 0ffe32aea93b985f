#pragma once

#include <span>

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Positions are pixels from the bottom left.
struct Touch {
    int id = 0;  ///< The lowest number that was free when the finger landed.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};  ///< Since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// How far the mouse wheel turned in one frame, right and up, and where the pointer was.
struct Wheel {
    Vec2 position{0.0f};
    Vec2 notches{0.0f};
};

namespace Input {

inline constexpr int kMaxTouches = 25;

/// This frame's fingers in landing order. Every finger shows as began in one frame and as over in a later one.
std::span<const Touch> Touches();
/// Null when that finger is not down.
const Touch* FindTouch(int id);
/// A press that began and ended within one frame is held for that frame.
bool IsBackHeld();
Wheel MouseWheel();

// For the window and for simulated fingers; it all shows from the next frame on. `pointer` is any number that tells
// the fingers on the glass apart. A finger off the screen is at its edge.
void Press(std::int64_t pointer, Vec2 position);
/// A finger of the window, which may land on a bar beside the game: that one is no touch for as long as it is down.
void Land(std::int64_t pointer, Vec2 position);
void Move(std::int64_t pointer, Vec2 position);
void Release(std::int64_t pointer);
void CancelAll();
void SetBackKey(bool isDown);
void TurnWheel(Vec2 position, Vec2 notches);

}  // namespace Input
}  // namespace engine
