#pragma once

#include "engine/core/Component.h"
#include "sound/SoundString.h"
#include "ui/touch/TouchInterfaces.h"

namespace engine {
class TweenAnimation;
class TweenHandle;
}  // namespace engine

/// Plays several tween animations and a sound together, on a tap or on request.
class TweenAnimationsPlayer : public engine::Component, public PW::Interfaces::ITouchTapOnObject {
public:
    std::vector<engine::Ref<engine::TweenAnimation>> animations;
    /// Without it, it plays only once.
    bool allowAfterTime = true;
    bool allowOnTap = true;
    bool allowPassThroughLongTouch = true;
    float resetTime = 2.0f;
    bool playSound = false;
    SoundString sound;

    static void Describe(engine::Schema<TweenAnimationsPlayer>& schema);

    void Play();
    void Allow() { m_allow = true; }

    bool OnTapOnObject(engine::Vec3 worldPos) override;
    bool AllowTouch() const override { return m_allow && allowOnTap; }
    void SetAllowTouch(bool isAllowed) override { allowOnTap = isAllowed; }

private:
    bool m_allow = true;
};

/// A tap target that ignores taps until its animation has ended, and lets every press pass.
class OneAtATimeTapAnimation : public engine::Component, public PW::Interfaces::ITouchTapOnObject {
public:
    static void Describe(engine::Schema<OneAtATimeTapAnimation>& schema);

    bool OnTapOnObject(engine::Vec3 worldPos) final;
    bool AllowTouch() const final { return m_allowTouch; }
    void SetAllowTouch(bool isAllowed) final { m_allowTouch = isAllowed; }
    void OnAnimCompleted() { m_allow = true; }

private:
    /// Empty when there is nothing to play.
    virtual engine::TweenHandle Animate() = 0;

    bool m_allow = true;
    bool m_allowTouch = true;
};

/// Plays its object's tween animation.
class PlayTweenAnimationOnTouch : public OneAtATimeTapAnimation {
private:
    void OnStart() override;
    engine::TweenHandle Animate() override;

    engine::Ref<engine::TweenAnimation> m_anim;
};

/// Spins its object once round.
class PlayFastAnimationOnClicked : public OneAtATimeTapAnimation {
public:
    enum class Animation { rotation };

    Animation animationType = Animation::rotation;
    float time = 0.33f;

    static void Describe(engine::Schema<PlayFastAnimationOnClicked>& schema);

private:
    engine::TweenHandle Animate() override;
};
