/*
 * Follows the fingers of one press from frame to frame and announces its stages. Each Update first
 * advances the hold time, then refreshes the tracked fingers, and takes in new ones last, so a
 * finger is first followed in the frame after it landed.
 */
#include "engine/input/LongPress.h"

#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

/// Seconds. A finger rarely moves in the very frame it lifts, so a fling must be remembered for a little while.
constexpr float kVelocityMemory = 0.05f;

}  // namespace

void LongPress::Update() {
    if (!m_touches.empty() && !m_isRecognised) Recognise();
    // Checked afresh, because a handler of Began may have called Reset and Follow reads the last
    // tracked finger.
    if (!m_touches.empty()) Follow();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Track(touch);
    }
}

void LongPress::Reset() {
    m_touches.clear();
    m_drift = m_velocity = Vec2(0.0f);
    m_heldTime = 0.0f;
    m_isRecognised = false;
}

void LongPress::Recognise() {
    m_heldTime += Time::UnscaledDelta();
    if (m_heldTime < minDuration) return;
    m_isRecognised = true;
    onChanged(Phase::Began);
}

void LongPress::Follow() {
    for (Touch& tracked : m_touches) {
        const Touch* now = Input::FindTouch(tracked.id);
        // A tracked number that shows as Began belongs to a new finger that reuses it, so the old
        // one counts as cancelled.
        const bool isSameFinger = now && now->phase != TouchPhase::Began;
        tracked = isSameFinger ? *now : Touch{tracked.id, TouchPhase::Cancelled, tracked.position};
    }

    const Vec2 step = m_touches.back().delta;
    if (const float seconds = Time::UnscaledDelta(); seconds > 0.0f) {
        m_velocity = Lerp(m_velocity, step / seconds, seconds / kVelocityMemory);
    }
    if (!m_isRecognised) {
        m_drift += step;
        // The drift is a net distance, so trembling back and forth cancels out. At 160 dots per
        // inch, 0.35 inches allow 56 pixels.
        if (glm::length(m_drift) > maxDrift * Device::Dpi()) return Reset();
    }

    if (std::ranges::all_of(m_touches, &Touch::IsOver)) {
        if (m_isRecognised) onChanged(Phase::Ended);
        return Reset();
    }
    std::erase_if(m_touches, std::mem_fn(&Touch::IsOver));
    if (m_isRecognised && std::ranges::count(m_touches, TouchPhase::Moved, &Touch::phase) > 0) onChanged(Phase::Moved);
}

void LongPress::Track(const Touch& touch) {
    // Fingers are offered only in the frame they land, so one refused here stays out until it
    // lands again.
    if (std::ssize(m_touches) < maxTouches && !(isCaptured && isCaptured(touch.position))) m_touches.push_back(touch);
}

}  // namespace engine
