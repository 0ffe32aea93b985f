#pragma once

#include <string>

#include "engine/audio/Audio.h"

/// Test sounds, and measures of a recorded mix.
namespace SoundProbe {

inline constexpr float kTonePitch = 400.0f;

/// The bytes of a mono WAV file with a steady tone. It starts at its crest, so that a missing fade shows.
std::string Tone(float seconds, float amplitude = 0.25f, float hertz = kTonePitch);

/// The amplitude of one frequency in the left channel.
float Amplitude(const engine::Audio::Recording& recording, float hertz = kTonePitch);
/// The largest jump from one sample to the next in the left channel, starting from silence.
float LargestStep(const engine::Audio::Recording& recording);

}  // namespace SoundProbe
