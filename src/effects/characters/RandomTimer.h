#pragma once

#include "engine/core/Random.h"

/// Goes off again and again, after waits that are drawn from a range of seconds.
class RandomTimer {
public:
    explicit RandomTimer(float firstWait = 0.0f) : m_wait(firstWait) {}

    void Restart(engine::Vec2 range) {
        m_elapsed = 0.0f;
        m_wait = engine::Random::Range(range);
    }

    /// True when the wait is over; the next one has then begun.
    bool Tick(float seconds, engine::Vec2 range) {
        m_elapsed += seconds;
        if (m_elapsed <= m_wait) return false;
        Restart(range);
        return true;
    }

private:
    float m_elapsed = 0.0f;
    float m_wait;
};
