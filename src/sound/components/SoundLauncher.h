#pragma once

#include "engine/core/Component.h"
#include "sound/SoundString.h"

/// Plays a one-shot when an action list asks for it.
class SoundLauncher : public engine::Component {
public:
    SoundString sound;
    float pitch = 1.0f;

    static void Describe(engine::Schema<SoundLauncher>& schema);

    void PlayOnce() { sound.Play()->SetPitch(pitch); }
    // For the next play.
    void SetPitch(float newPitch) { pitch = newPitch; }
    void SetVolume(float volume) { sound.Volume = volume; }
};
