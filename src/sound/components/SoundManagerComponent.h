#pragma once

#include "engine/core/Component.h"

/// Lets action lists reach the sound manager.
class SoundManagerComponent : public engine::Component {
public:
    static void Describe(engine::Schema<SoundManagerComponent>& schema);

    /// Despite its name, `fromLocal` asks for a global sound.
    void PlaySound(const std::string& name, bool fromLocal = false);
    void PlaySoundNotPausable(const std::string& name);
    void ChangeSoundVolume(float volume);
    void ChangeMusicVolume(float volume);
    void ChangeAmbianceVolume(float volume);
    void ToggleMusicMuted();
    void ToggleSoundMuted();
};
