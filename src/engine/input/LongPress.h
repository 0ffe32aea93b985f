#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/input/Input.h"

namespace engine {

/// Recognises fingers that stay down for a moment, and follows them until the last one lifts.
/// Its owner calls Update once a frame.
class LongPress {
public:
    enum class Phase { Began, Moved, Ended };

    float minDuration = 0.6f;  ///< Seconds.
    float maxDrift = 0.35f;    ///< Inches. A finger that strays farther before the time is up makes no press.
    int maxTouches = 1;
    /// Tells whether something else takes a finger that lands at these pixels. Optional.
    std::function<bool(Vec2)> isCaptured;
    Callback<Phase> onChanged;

    void Update();
    /// Drops the press without an end. Fingers that are down stay ignored.
    void Reset();

    bool IsRecognised() const { return m_isRecognised; }
    /// In landing order. While the end is announced it still holds the finger that lifted.
    std::span<const Touch> Touches() const { return m_touches; }
    /// Pixels per second, smoothed over the last few frames.
    Vec2 Velocity() const { return m_velocity; }

private:
    void Recognise();
    void Follow();
    void Track(const Touch& touch);

    std::vector<Touch> m_touches;
    Vec2 m_drift{0.0f};
    Vec2 m_velocity{0.0f};
    float m_heldTime = 0.0f;
    bool m_isRecognised = false;
};

}  // namespace engine
