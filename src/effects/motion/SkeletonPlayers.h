#pragma once

#include "engine/core/Component.h"
#include "sound/SoundString.h"

namespace engine {
class SkeletonAnimation;
}

/// Plays one animation on request, and then another that resets the character.
class SkeletonAnimationPlayer : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::string animationToPlay;
    std::string animationToReset;
    std::vector<std::string> animationsNameList;

    static void Describe(engine::Schema<SkeletonAnimationPlayer>& schema);
    void Play();

private:
    void OnWake() override;
    void PlayReset();
};

/// Shows a character that rides on the camera for the length of one animation.
class SkeletonAttachedToCamController : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string animationToPlay;
    float delay = 0.0f;
    bool useRandomSound = false;
    SoundString sound;
    std::vector<SoundString> randomSounds;

    static void Describe(engine::Schema<SkeletonAttachedToCamController>& schema);
    /// Ignored while it is waiting or playing.
    void PlayAnimationOnce();

private:
    void OnStart() override { Hide(); }
    engine::Routine PlayCR();
    void Hide();

    bool m_allowAnimation = false;
};

class SetSkeletonRandomSkin : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::vector<std::string> randomSkins;
    /// A second after the start.
    bool setAtStart = false;

    static void Describe(engine::Schema<SetSkeletonRandomSkin>& schema);
    void SetRandomSkin();

private:
    void OnStart() override;
    engine::Routine SetSkinLaterCR();
};

/// The base of animations that can be awaited.
class IngameAnimation : public engine::Component {
public:
    engine::Routine PlayAsync() { co_await PlayInternalAsync(); }

protected:
    IngameAnimation() = default;
    virtual engine::Routine PlayInternalAsync() { co_await engine::NextFrame(); }
};
