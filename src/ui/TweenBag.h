/*
 * Collects tween handles so that one call can stop them all; dead ones are dropped as new ones
 * come in.
 */
#pragma once

#include <vector>

#include "engine/tween/TweenHandle.h"

/// Tweens that are stopped together.
class TweenBag {
public:
    engine::TweenHandle Add(engine::TweenHandle tween) {
        std::erase_if(m_tweens, [](const engine::TweenHandle& known) { return !known.IsAlive(); });
        return m_tweens.emplace_back(std::move(tween));
    }

    void KillAll() {
        // The list is emptied before the first kill, so a tween added during the loop stays out of
        // it.
        for (const engine::TweenHandle& tween : std::exchange(m_tweens, {})) tween.Kill();
    }

private:
    std::vector<engine::TweenHandle> m_tweens;
};
