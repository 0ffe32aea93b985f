/*
 * Carries a sound from Play to its end. Play only notes the clip and registers with the Mixer,
 * which then calls Commit once a frame. Commit creates an OpenAL voice when the samples are ready
 * and steers it by the current fields, or just advances m_time when there is no output. A source
 * counts as stopped when m_playingClip is null, and the Mixer then lets go of it.
 */
#include "engine/audio/SoundSource.h"

#include <AL/alext.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Core.h"

namespace engine {
namespace {

constexpr float kMaxGain = 8.0f;
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

/// Unlike Clamp this turns NaN into the low bound.
float Limit(float value, float low, float high) {
    // Every comparison with NaN is false, which selects the low bound.
    return value > low ? std::min(value, high) : low;
}

ALint StateOf(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

ENGINE_TYPE(engine::SoundSource);

void SoundSource::Describe(Schema<SoundSource>& schema) {
    schema.Field("clip", &SoundSource::clip)
        .Field("group", &SoundSource::group)
        .Field("volume", &SoundSource::volume)
        .Field("pitch", &SoundSource::pitch)
        .Field("loop", &SoundSource::isLooping)
        .Field("mute", &SoundSource::isMuted)
        .Field("ignoresPause", &SoundSource::ignoresPause)
        .Field("spatial", &SoundSource::isSpatial)
        .Field("playOnEnable", &SoundSource::playsOnEnable)
        .Action("Play", &SoundSource::Play)
        .Action("Stop", &SoundSource::Stop);
}

void SoundSource::OnEnable() {
    if (playsOnEnable) Play();
}

void SoundSource::Play() {
    Stop();
    if (!clip || !IsRunning()) return;
    m_playingClip = clip;
    Service<Mixer>().Follow(*this);
}

void SoundSource::Stop() {
    if (m_voice) {
        alSourceStop(m_voice);
        alDeleteSources(1, &m_voice);
    }
    m_voice = 0;
    m_playingClip = nullptr;
    m_time = 0.0f;
    m_isPaused = false;
}

void SoundSource::Pause() {
    m_isPaused = true;
}
void SoundSource::Resume() {
    m_isPaused = false;
}

bool SoundSource::IsPlaying() const {
    return !IsStopped() && !m_isPaused && (ignoresPause || !Audio::IsPaused());
}

void SoundSource::Commit(Mixer& mixer) {
    if (IsStopped()) return;
    if (!mixer.HasOutput()) return KeepTime();

    // A recording has no deadline, and waiting for the decoder makes it the same in every run.
    if (m_playingClip->IsDecoding() && !mixer.IsRecording()) return;

    if (!m_voice) StartVoice();
    // A new voice is in the initial state, so a stopped one has played to its end. A voice that
    // could not be made ends the sound too, instead of being tried again each frame.
    if (!m_voice || StateOf(m_voice) == AL_STOPPED) return Stop();
    SteerVoice(mixer);
}

void SoundSource::KeepTime() {
    if (!IsPlaying()) return;
    const float duration = m_playingClip->Duration();
    m_time += Time::UnscaledDelta() * Limit(pitch, kMinPitch, kMaxPitch);
    if (m_time < duration) return;
    if (!isLooping) return Stop();
    // A looping clip of 2 seconds that has come to 2.1 goes on from about 0.1.
    m_time = Repeat(m_time, duration);
}

void SoundSource::StartVoice() {
    const ALuint buffer = m_playingClip->Buffer();
    if (!buffer) return;
    alGenSources(1, &m_voice);
    if (!m_voice) return;
    alSourcei(m_voice, AL_BUFFER, static_cast<ALint>(buffer));
    // The position is relative to the listener, so SteerVoice subtracts the listener's place
    // itself, and a sound that is not spatial sits at zero.
    alSourcei(m_voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(m_voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(m_voice, AL_MAX_GAIN, kMaxGain);
    // Time kept in silence carries over if a recording starts halfway through the sound.
    alSourcef(m_voice, AL_SEC_OFFSET, m_time);
}

void SoundSource::SteerVoice(Mixer& mixer) {
    const Vec3 offset = isSpatial ? GetTransform().Position() - mixer.listenerPosition : Vec3(0.0f);
    alSource3f(m_voice, AL_POSITION, offset.x, offset.y, -offset.z);
    // The limit applies to the product: a volume of 2 in a group at 0.5 plays at 1.
    alSourcef(m_voice, AL_GAIN, isMuted ? 0.0f : Limit(volume * mixer.GroupVolume(group), 0.0f, kMaxGain));
    alSourcef(m_voice, AL_PITCH, Limit(pitch, kMinPitch, kMaxPitch));
    alSourcei(m_voice, AL_LOOPING, isLooping);

    const ALint state = StateOf(m_voice);
    // A voice paused before its first frame stays in the initial state until it is resumed.
    if (IsPlaying() && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(m_voice);
    if (!IsPlaying() && state == AL_PLAYING) alSourcePause(m_voice);
    alGetSourcef(m_voice, AL_SEC_OFFSET, &m_time);
}

}  // namespace engine
