#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"

class ScrollLooper;

class UIScrollLooperArrowButton : public engine::PointerRelay {};

/// Two arrows that glide a looping list along while they are held, starting and stopping softly.
class UIScrollLooperArrowsCanvas : public engine::Component {
public:
    engine::Ref<UIScrollLooperArrowButton> leftArrow;
    engine::Ref<UIScrollLooperArrowButton> rightArrow;
    float scrollSpeed = 8.0f;  ///< World units per second, which on an overlay canvas are pixels.
    float timeToReachFullSpeed = 0.1f;

    static void Describe(engine::Schema<UIScrollLooperArrowsCanvas>& schema);

    /// Has both arrows move that list.
    void SetArrowsToScrollMenu(ScrollLooper* scroller);
    /// `onPressed` runs in every frame in which the arrow drives.
    void SetLeftArrowActions(engine::Callback<> onClickDown, engine::Callback<> onPressed);
    void SetRightArrowActions(engine::Callback<> onClickDown, engine::Callback<> onPressed);

    void SetLeftArrowPressed(bool pressedDown) { pressedDown ? Press(m_left, m_right) : Release(m_left, m_right); }
    void SetRightArrowPressed(bool pressedDown) { pressedDown ? Press(m_right, m_left) : Release(m_right, m_left); }
    void SetLeftArrowPointerDown() { SetLeftArrowPressed(true); }
    void SetLeftArrowPointerUp() { SetLeftArrowPressed(false); }
    void SetRightArrowPointerDown() { SetRightArrowPressed(true); }
    void SetRightArrowPointerUp() { SetRightArrowPressed(false); }
    // These let an arrow drive at whatever speed there is, without a ramp.
    void SetLeftArrowPressedTrue() { m_left.drives = true; }
    void SetRightArrowPressedTrue() { m_right.drives = true; }

    void ClickedLeftArrow() { Ramp(m_left, 1.0f, engine::Ease::InSine); }
    void ClickedRightArrow() { Ramp(m_right, 1.0f, engine::Ease::InSine); }
    void ScrollLeft() { Scroll(1.0f); }
    void ScrollRight() { Scroll(-1.0f); }

    // These only take note: the arrows have no animation for coming and going.
    void ShowArrows(bool show);
    void ShowArrowLeft(bool show) { Show(m_left, show); }
    void ShowArrowRight(bool show) { Show(m_right, show); }

private:
    struct Arrow {
        engine::Ease releaseEase = engine::Ease::InSine;
        engine::Callback<> onClickDown = {};
        engine::Callback<> onPressing = {};
        engine::TweenHandle ramp = {};
        /// Stays set after the release, when the speed has fallen to nothing.
        bool drives = false;
        bool isOnScreen = false;
    };

    void OnStart() override;
    void OnUpdate() override;

    void Press(Arrow& arrow, Arrow& other);
    void Release(Arrow& arrow, Arrow& other);
    /// False when the arrow was not driving.
    static bool Dismiss(Arrow& arrow);
    void Ramp(Arrow& arrow, float speed, engine::Ease ease);
    void Scroll(float direction);
    void Show(Arrow& arrow, bool show);

    Arrow m_left{engine::Ease::InSine};
    Arrow m_right{engine::Ease::OutSine};
    float m_deltaSpeed = 0.0f;  ///< The share of the full speed.
    engine::Ref<ScrollLooper> m_scroller;
};
