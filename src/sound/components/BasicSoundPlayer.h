#pragma once

#include "engine/core/Component.h"
#include "sound/SoundString.h"

/// Lets action lists play a sound, once or as a loop, and steer and stop it.
class BasicSoundPlayer : public engine::Component {
public:
    SoundString source;
    SMLoopSoundPtr loopSound;

    static void Describe(engine::Schema<BasicSoundPlayer>& schema);

    /// A plain one-shot. Action lists call it "PlaySoundWithDelay".
    void PlaySound(float delay) { source.Play(delay); }
    /// Once, but held like a loop so that it can be steered.
    void PlaySound();
    /// Rises from silence.
    void PlayLoopSound(float startSmoothTime);

    void SetSoundTargetVolume(float value);
    void SetSoundTargetPitch(float value);
    void StopSound();
    void FadeStopSound(float fadeDuration);
};
