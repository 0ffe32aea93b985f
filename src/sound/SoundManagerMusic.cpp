// Music and ambiance.

#include "assets/AssetAddressManager.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "framework/startup/GameManager.h"
#include "sound/SoundAddress.h"
#include "sound/SoundManager.h"

using namespace engine;

namespace PW {

// Does nothing without a manager, with an empty name, or when this name is already playing, so
// asking again for the current music doesn't restart it. This method only requests the clip; the
// switch happens in PlayMusicOnLoaded.
void SoundManager::PlayMusic(const std::string& name, bool isGlobal) {
    SoundManager* self = Instance();
    if (!self) return;
    if (name.empty()) return Log::Info("Sounds", "Music empty or null");
    if (self->m_music.IsPlaying(name)) return;
    Log::Info("Sounds", "Current Music: {} // new Music: {}", self->CurrentMusicName(), name);

    // A global name already is the address. Any other name first gets the default ogg ending and
    // then the track path.
    const std::string address = isGlobal ? name : SoundAddress::OfTrack(SoundAddress::WithDefaultOgg(name));
    const auto report = [](const std::string& failure) { Log::Error("Could not load sound: {}", failure); };
    // The current music is left alone until the new clip has arrived, and a failed load is only
    // logged.
    AssetAddressManager::LoadAssetAsync<SoundClip>(address, {self, &SoundManager::PlayMusicOnLoaded}, {self, report});
}

void SoundManager::PlayAmbiance(const std::string& name) {
    SoundManager* self = Instance();
    if (!self) return;
    if (name.empty()) return Log::Info("Sounds", "Ambiance empty or null");
    Log::Info("Sounds", "Current Ambiance: {} // new Ambiance{}", self->CurrentAmbianceName(), name);
    if (self->m_ambiance.IsPlaying(name)) return Log::Info("Sounds", "Ambiance already playing: {}", name);
    // The request is dropped here, not kept for later: the caller has to ask again once an app
    // code is set.
    if (GameManager::LocalAppCode().empty()) {
        return Log::Info("Sounds", "WARNING: loading music sound without app being loaded: {}", name);
    }

    // One name can stand for several addresses, and all are requested. The empty failure handler
    // keeps a candidate that doesn't load out of the log.
    for (const std::string& address : SoundAddress::Candidates(SoundAddress::OfTrack(name))) {
        AssetAddressManager::LoadAssetAsync<SoundClip>(address, {self, &SoundManager::PlayAmbianceOnLoaded}, {});
    }
}

void SoundManager::StopMusic() {
    if (Instance()) Instance()->m_music.Stop(Settings()->MusicFadeTime);
}

void SoundManager::StopAmbiance() {
    if (Instance()) Instance()->m_ambiance.Stop(Settings()->MusicFadeTime);
}

void SoundManager::PlayMusicOnLoaded(Clip clip) {
    // The volume is the player's choice times the correction: 0.5 with a correction of 0.8 plays
    // at 0.4.
    m_music.Play(CreateTrack("Music: ", clip, m_settings->MusicAudioMixerGroup),
                 SoundManagerSettings::GetMusicVolumeCorrected(), m_settings->MusicFadeTime);
}

void SoundManager::PlayAmbianceOnLoaded(Clip clip) {
    m_ambiance.Play(CreateTrack("Ambiance: ", clip, m_settings->AmbianceAudioMixerGroup),
                    SoundManagerSettings::GetAmbianceVolumeCorrected(), m_settings->MusicFadeTime);
}

// Readies a source for music or ambiance, but leaves starting it to the caller's Play. The clip
// must not be null, as its name becomes part of the source's name.
SoundSource& SoundManager::CreateTrack(std::string_view kind, const Clip& clip, Audio::Group group) {
    SoundSource& source = CreateSource(std::string(kind) + clip->Name(), group);
    source.clip = clip;
    // The ambiance takes the music's mute as well. A muted track is still created and played, only
    // with its source muted.
    source.isMuted = GetMusicMuted();
    return source;
}

}  // namespace PW
