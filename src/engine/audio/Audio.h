#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector.h"

/// What holds for all sound sources together.
namespace engine::Audio {

enum class Group { Effects, Music, Ambiance };

void SetGroupVolume(Group group, float volume);

/// Holds every source that does not ignore the pause.
void SetPaused(bool isPaused);
bool IsPaused();

/// Where spatial sources are heard from.
void SetListenerPosition(Vec3 position);

/// A stretch of what the speakers would play.
struct Recording {
    static constexpr int kSampleRate = 48000;

    /// Left and right, interleaved.
    std::vector<float> samples;

    float Peak() const;
    /// Root mean square.
    float Level() const;
};

/// In a run without devices: from now on each frame's sound is mixed into memory. Until then nothing is decoded
/// or mixed, and sources only keep time.
void StartRecording();
/// What was mixed since the last call.
Recording TakeRecording();

}  // namespace engine::Audio
