#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SoundSource;
}

namespace PW {

/// Plays one track at a time and cross-fades to the next, in real time. The music is one channel and the
/// ambiance another.
class MusicChannel {
public:
    /// The name of the current clip; empty when stopped.
    const std::string& CurrentName() const { return m_currentName; }
    /// Whether a request for `name` means the current track.
    bool IsPlaying(const std::string& name) const;

    /// Takes over the source, which has its clip, and fades it in while the current track fades out.
    void Play(engine::SoundSource& source, float volume, float fadeTime);
    void Stop(float fadeTime);
    /// At once, which ends a fade-in.
    void SetVolume(float volume);
    void SetMuted(bool isMuted);
    void Update();

private:
    struct SMMusic {
        engine::Ref<engine::SoundSource> source;
        float startVolume = 0.0f;
        float targetVolume = 0.0f;
        float fadingTime = 0.0f;
        float timer = 0.0f;

        bool HasFaded() const { return timer >= fadingTime; }
        void Fade();
    };

    std::string m_currentName;
    SMMusic m_current;
    std::vector<SMMusic> m_fadingsOut;
};

}  // namespace PW
