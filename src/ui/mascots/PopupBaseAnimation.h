#pragma once

#include "engine/core/Component.h"
#include "ui/TweenBag.h"

/// A small character of the popups and the parents' gate. It goes back to its rest pose whenever it is hidden.
class PopupBaseAnimation : public engine::Component {
public:
    static void Describe(engine::Schema<PopupBaseAnimation>& schema);

    /// Stops all its motion, and takes up the rest pose.
    void ResetAnimation();
    virtual void Play() {}
    void PlayAfterTime(float time) { After(time, &PopupBaseAnimation::Play); }
    /// Also forgets a PlayAfterTime that is still to come.
    void Hide();

protected:
    void OnDisable() override;
    virtual void TakeRestPose() {}

    /// Has ResetAnimation stop the tween.
    engine::TweenHandle Keep(engine::TweenHandle tween) { return m_tweens.Add(std::move(tween)); }
    /// Keeps it, and makes it go softly to and fro: for ever, or there and back once.
    engine::TweenHandle Sway(const engine::TweenHandle& tween);
    engine::TweenHandle Twitch(const engine::TweenHandle& tween);
    void Blink(engine::Transform* eye);

    /// While a reaction to a tap runs, further taps are ignored.
    bool BeginReaction() { return !std::exchange(m_isReacting, true); }
    engine::Callback<> EndOfReaction() {
        return {this, [this] { m_isReacting = false; }};
    }

private:
    TweenBag m_tweens;
    bool m_isReacting = false;
};
