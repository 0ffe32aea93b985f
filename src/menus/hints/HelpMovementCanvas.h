#pragma once

#include "engine/core/Component.h"

namespace SL {

/// The arrow that invites an idle child to drive on.
class HelpMovementCanvas : public engine::Component {
public:
    void BlockArrow(bool block) { m_isBlocked = block; }
    /// Makes the arrow due at once, unless it is blocked.
    void ShowArrow() { m_isDue = !m_isBlocked; }

private:
    bool m_isBlocked = false;
    bool m_isDue = false;
};

}  // namespace SL
