#pragma once

#include "minigames/carwash/WashRules.h"
#include "ui/touch/TouchManager.h"

/// A tool that hears every press, wherever it lands, for as long as it is its turn.
class ScreenWideTool : public PW::Interfaces::ITouchLong {
public:
    bool AllowTouch() const override { return m_allowTouch; }
    void SetAllowTouch(bool isAllowed) override { m_allowTouch = isAllowed; }
    bool AllowInteraction(engine::Vec3 touchPos) const { return SL::WashRules::AllowInteraction(touchPos); }

    void AddTouchListener() {
        if (!std::exchange(m_touchListenerAdded, true)) PW::TouchManager::AddTouchListener(this);
    }
    void RemoveTouchListener() {
        if (std::exchange(m_touchListenerAdded, false)) PW::TouchManager::RemoveTouchListener(this);
    }

protected:
    bool HasTurn() const { return m_touchListenerAdded; }

private:
    bool m_allowTouch = true;
    bool m_touchListenerAdded = false;
};
