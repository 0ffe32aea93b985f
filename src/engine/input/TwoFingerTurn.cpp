/*
 * Adds up how far the line between the two longest-standing touches turns, and announces a turn
 * once the sum reaches the threshold.
 */
#include "engine/input/TwoFingerTurn.h"

#include <utility>

#include "engine/input/Input.h"

namespace engine {

void TwoFingerTurn::Update() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() < 2 || touches[0].IsOver() || touches[1].IsOver()) {
        m_delta = m_total = 0.0f;
        if (std::exchange(m_isRecognised, false)) onChanged(Phase::Ended);
        return;
    }

    const Vec2 span = touches[1].position - touches[0].position;
    // Undoes both fingers' last moves to get the former line, so no earlier positions need
    // storing.
    const Vec2 previousSpan = span - (touches[1].delta - touches[0].delta);
    m_delta = DeltaAngle(AngleOf(previousSpan), AngleOf(span));
    m_total += m_delta;
    // The sum is signed: 2 degrees one way and 2 back leave 0.
    if (!m_isRecognised && std::abs(m_total) >= threshold) {
        m_isRecognised = true;
        onChanged(Phase::Began);
    }
    if (m_isRecognised && m_delta != 0.0f) onChanged(Phase::Turned);
}

}  // namespace engine
