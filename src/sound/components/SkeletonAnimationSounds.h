#pragma once

#include "engine/core/Component.h"
#include "sound/SoundString.h"

namespace engine {
class SkeletonPlayer;
}

/// Plays a sound whenever a named animation of the skeleton on its object starts or loops, if the listener is near.
class SkeletonAnimationSounds : public engine::Component {
public:
    struct SoundForAnimation {
        std::string animationName;
        SoundString sound;

        static void Describe(engine::Schema<SoundForAnimation>& schema);
    };

    bool setVolumeDependingOnDistance = false;
    engine::AssetRef<PW::Modular::TransformRefVariable> transformVariable;  ///< Who listens.
    engine::Vec2 minMaxVolume{0.0f, 1.0f};
    engine::Vec2 minMaxDistance{0.0f, 30.0f};
    std::vector<SoundForAnimation> animationSounds;

    static void Describe(engine::Schema<SkeletonAnimationSounds>& schema);

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override;

    void PlayStartSound(const std::string& animationName);
    void PlayLoopSound(const std::string& animationName);
    std::optional<float> DistanceToListener() const;

    engine::Ref<engine::SkeletonPlayer> m_skeleton;
    SMSoundPtr m_currentSound;
};
