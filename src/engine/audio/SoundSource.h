#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace engine {

class Mixer;
class SoundClip;

/// Plays a clip. Its fields may change at any time, and reach the speakers together after the late update: a
/// sound that is played first and turned down afterwards is never heard loud.
class SoundSource final : public Component {
public:
    /// Takes effect at the next Play.
    AssetRef<SoundClip> clip;
    Audio::Group group = Audio::Group::Effects;
    float volume = 1.0f;  ///< May be above 1.
    float pitch = 1.0f;
    bool isLooping = false;
    bool isMuted = false;
    bool ignoresPause = false;  ///< Plays on through Audio::SetPaused.
    bool isSpatial = false;     ///< Comes from its direction, and gets softer with distance.
    bool playsOnEnable = false;

    static void Describe(Schema<SoundSource>& schema);

    /// From the start. Does nothing without a clip or while disabled.
    void Play();
    void Stop();
    void Pause();
    void Resume();

    /// False while held by its own pause or the listener's.
    bool IsPlaying() const;
    bool IsStopped() const { return !m_playingClip; }
    /// Seconds into the clip.
    float PlaybackTime() const { return m_time; }

private:
    friend class Mixer;

    int WakeOrder() const override { return -1; }
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Commit(Mixer& mixer);
    void KeepTime();
    void StartVoice();
    void SteerVoice(Mixer& mixer);

    AssetRef<SoundClip> m_playingClip;
    unsigned m_voice = 0;
    float m_time = 0.0f;
    bool m_isPaused = false;
};

}  // namespace engine
