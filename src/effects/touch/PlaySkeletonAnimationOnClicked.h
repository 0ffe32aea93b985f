#pragma once

#include "engine/core/Component.h"
#include "sound/SoundName.h"
#include "sound/SoundString.h"
#include "ui/touch/TouchInterfaces.h"

namespace engine {
class SkeletonAnimation;
}

/// A character that answers a tap with an animation, a sound and perhaps a hop.
class PlaySkeletonAnimationOnClicked : public engine::Component, public PW::Interfaces::ITouchTapOnObject {
public:
    /// Gets this component and where it was tapped.
    using TapCallback = engine::Callback<PlaySkeletonAnimationOnClicked&, engine::Vec3>;

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string idleAnimationName;
    std::string touchAnimationName;
    /// By default the idle. After any other, it takes no more taps until it is enabled again.
    std::string afterTouchidleAnimationName;
    bool resetAfterAnimation = true;  ///< Otherwise the touch animation goes on in a loop.
    bool desactivateAfterAnim = false;
    bool allowTouch = true;
    bool allowLongTouchToPass = true;

    /// Plays `soundToPlay`, if that is set, rather than `actionSound`.
    bool useDeprecatedString = true;
    SoundName soundToPlay;
    SoundString actionSound;
    float soundDelay = 0.0f;
    float soundPitch = 1.0f;  ///< Only for an `actionSound` without delay.

    bool doJump = false;
    engine::Vec3 doJumpParams{0.18f, 2.0f, 0.0f};  ///< Animation unit, height in whole units, and delay.

    static void Describe(engine::Schema<PlaySkeletonAnimationOnClicked>& schema);

    void PlayAnimation(engine::Vec3 worldPos = {});
    void AddOnTapCallback(TapCallback listener) { m_onClickedAction.Add(std::move(listener)); }
    void RemoveOnTapCallback(const TapCallback& listener) { m_onClickedAction.Remove(listener); }

    bool OnTapOnObject(engine::Vec3 worldPos) override;
    bool AllowTouch() const override { return allowTouch; }
    void SetAllowTouch(bool isAllowed) override { allowTouch = isAllowed; }

private:
    void OnEnable() override;

    void Perform(engine::Vec3 worldPos);
    void PlaySound() const;
    void OnAnimCompleted();

    engine::Signal<PlaySkeletonAnimationOnClicked&, engine::Vec3> m_onClickedAction;
    bool m_playingTouchAnimation = false;
};
