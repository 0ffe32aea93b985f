/*
 * Cross-fades tracks by keeping one current track and a list of those fading out. Play hands the
 * old track to that list through Stop and starts the new one silent. Update must be called
 * regularly, as it moves the volumes and destroys the sources that have faded out.
 */
#include "sound/MusicChannel.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace PW {

bool MusicChannel::IsPlaying(const std::string& name) const {
    // The request must contain the clip's name: "music/road" matches the clip "road", but not the
    // reverse. An empty name would be found in any request, hence the first check.
    return !m_currentName.empty() && name.find(m_currentName) != std::string::npos;
}

void MusicChannel::Play(SoundSource& source, float volume, float fadeTime) {
    Stop(fadeTime);
    m_currentName = source.clip->Name();
    m_current = {.source = &source, .targetVolume = volume, .fadingTime = fadeTime};
    source.isLooping = true;
    source.ignoresPause = true;
    source.volume = 0.0f;
    source.Play();
}

void MusicChannel::Stop(float fadeTime) {
    if (SoundSource* source = m_current.source) {
        // Starts from the present volume, so a track stopped halfway through its fade-in doesn't
        // jump.
        m_fadingsOut.push_back({.source = source, .startVolume = source->volume, .fadingTime = fadeTime});
    }
    m_current = {};
    m_currentName.clear();
}

void MusicChannel::SetVolume(float volume) {
    // The fading time is left at 0, so Fade sets the target volume straight away.
    m_current = {.source = m_current.source, .targetVolume = volume};
    m_current.Fade();
}

void MusicChannel::SetMuted(bool isMuted) {
    if (m_current.source) m_current.source->isMuted = isMuted;
}

void MusicChannel::Update() {
    for (SMMusic& track : m_fadingsOut) {
        track.Fade();
        if (track.HasFaded()) DestroyObject(track.source);
    }
    std::erase_if(m_fadingsOut, [](const SMMusic& track) { return !track.source || track.HasFaded(); });
    m_current.Fade();
}

void MusicChannel::SMMusic::Fade() {
    if (!source) return;
    timer += Time::UnscaledDelta();
    // HasFaded is asked first, which also keeps a fading time of 0 out of the division.
    source->volume = HasFaded() ? targetVolume : Lerp(startVolume, targetVolume, timer / fadingTime);
}

}  // namespace PW
