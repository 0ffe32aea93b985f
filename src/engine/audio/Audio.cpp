/*
 * Forwards the global sound settings to the one Mixer service, and measures the loudness of
 * recorded samples.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include "engine/audio/Mixer.h"

namespace engine::Audio {

void SetGroupVolume(Group group, float volume) {
    Service<Mixer>().GroupVolume(group) = volume;
}
void SetPaused(bool isPaused) {
    Service<Mixer>().isListenerPaused = isPaused;
}
bool IsPaused() {
    return Service<Mixer>().isListenerPaused;
}
void SetListenerPosition(Vec3 position) {
    Service<Mixer>().listenerPosition = position;
}
void StartRecording() {
    Service<Mixer>().StartRecording();
}
Recording TakeRecording() {
    // Leaves an empty recording behind, so the next call gets only newer samples.
    return std::exchange(Service<Mixer>().recording, {});
}

float Recording::Peak() const {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::Level() const {
    double energy = 0.0;
    for (const float sample : samples) energy += sample * sample;
    // Samples 1, -1, 0 and 0 have an energy of 2, a mean of 0.5 and a level of about 0.707. The
    // empty check avoids dividing by zero.
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

}  // namespace engine::Audio
