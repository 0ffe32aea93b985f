#pragma once

#include <AL/alc.h>

#include <array>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace engine {

class SoundSource;

/// Owns the output, and commits the playing sources to it once a frame. Internal to the audio module.
class Mixer final : public System {
public:
    Mixer();
    ~Mixer() override;

    /// False without a sound device, unless recording.
    bool HasOutput() const { return m_context != nullptr; }
    bool IsRecording() const { return m_isRecording; }
    void StartRecording();

    /// Keeps committing the source until it has stopped.
    void Follow(SoundSource& source);
    float& GroupVolume(Audio::Group group) { return m_groupVolumes[static_cast<std::size_t>(group)]; }

    bool isListenerPaused = false;
    Vec3 listenerPosition{0.0f};
    Audio::Recording recording;

private:
    SystemOrder Order() const override { return SystemOrder::Audio; }
    void OnLateUpdate() override;
    void OnPause(bool isPaused) override;

    void Open(ALCdevice* device, const int* attributes);
    void Record(double seconds);

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    std::vector<Ref<SoundSource>> m_sources;
    std::array<float, 3> m_groupVolumes{1.0f, 1.0f, 1.0f};
    bool m_isRecording = false;
    double m_framesOwed = 0.0;
};

}  // namespace engine
