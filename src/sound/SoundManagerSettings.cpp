/*
 * Keeps the player's sound choices in one shared SavedValues, mirrors them to the preferences, and
 * plays the interface's shared sounds through SoundManager. Initialize has to run before the
 * getters mean anything: it either seeds the values from the asset on a first run or loads what
 * was saved. From then on getters read memory only, while each setter changes one value and writes
 * the whole set back. The play methods turn the asset's sound names into global sounds.
 */
#include "sound/SoundManagerSettings.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Core.h"
#include "engine/platform/Preferences.h"
#include "sound/SoundManager.h"

using namespace engine;
using PW::SoundManager;

ENGINE_TYPE(SoundManagerSettings);

namespace {

// Also the mark of a device that has been set up: Initialize takes its absence for a first run.
constexpr std::string_view kMusicVolumeKey = "SM_MusicVolume";
constexpr std::string_view kSoundVolumeKey = "SM_SoundVolume";
constexpr std::string_view kAmbianceVolumeKey = "SM_AmbianceVolume";
constexpr std::string_view kAutoPauseKey = "SM_Autopause";
constexpr std::string_view kMusicMuteKey = "SM_MusicMute";
constexpr std::string_view kSoundMuteKey = "SM_SoundMute";
constexpr std::string_view kSoundCorrectionKey = "SM_SoundCorrection";
constexpr std::string_view kMusicCorrectionKey = "SM_MusicCorrection";
constexpr std::string_view kAmbianceCorrectionKey = "SM_AmbianceCorrection";

// Used by LoadSettings when a device has saved values but lacks this key. A first run takes the
// asset's correction instead.
constexpr float kDefaultSoundCorrection = 0.75f;
constexpr float kDefaultMusicCorrection = 0.8f;
constexpr float kQuietSecondsAfterSceneLoad = 2.0f;

// The values in memory. These defaults hold until Initialize runs, and on a first run the volumes
// and mutes among them are what gets saved.
struct SavedValues {
    float volumeMusic = 1.0f;
    float volumeSound = 1.0f;
    bool mutedMusic = false;
    bool mutedSound = false;
    bool autoPause = true;
    float soundCorrection = 1.0f;
    float musicCorrection = 1.0f;
    float ambianceCorrection = 1.0f;
};

// Getters, setters, loading and saving all go through this one instance, which is why the statics
// work without a settings asset at hand.
SavedValues& Saved() {
    return Service<SavedValues>();
}

// Changes one value and saves at once. The field must be a member of Saved(), because SaveSettings
// writes from there and would miss anything else.
template <class T>
void Store(T& field, T value) {
    field = value;
    SoundManagerSettings::SaveSettings();
}

}  // namespace

// Makes the fields known to content under these names, so renaming one here cuts it off from
// content already written. The sound names carry the IsAddress check because they are played as
// global sounds.
void SoundManagerSettings::Describe(Schema<SoundManagerSettings>& schema) {
    using Self = SoundManagerSettings;
    schema.Field("AutoPause", &Self::AutoPause)
        .Field("MusicVolumeCorrection", &Self::MusicVolumeCorrection)
        .Field("AmbianceVolumeCorrection", &Self::AmbianceVolumeCorrection)
        .Field("SoundVolumeCorrection", &Self::SoundVolumeCorrection)
        .Field("MusicFadeTime", &Self::MusicFadeTime)
        .Field("MusicAudioMixerGroup", &Self::MusicAudioMixerGroup)
        .Field("SoundAudioMixerGroup", &Self::SoundAudioMixerGroup)
        .Field("AmbianceAudioMixerGroup", &Self::AmbianceAudioMixerGroup)
        .Field("PreloadedLoadedClips", &Self::PreloadedLoadedClips)
        .Field("m_pellwickVoice", &Self::m_pellwickVoice, IsAddress)
        .Field("m_openMenuButtonSound", &Self::m_openMenuButtonSound, IsAddress)
        .Field("m_openPositivePopupSound", &Self::m_openPositivePopupSound, IsAddress)
        .Field("m_openNegativePopupSound", &Self::m_openNegativePopupSound, IsAddress)
        .Field("m_closeMenuButtonSound", &Self::m_closeMenuButtonSound, IsAddress)
        .Field("m_goBackButtonSound", &Self::m_goBackButtonSound, IsAddress)
        .Field("m_globalErrorSound", &Self::m_globalErrorSound, IsAddress)
        .Field("m_calculatorNumberClickedSound", &Self::m_calculatorNumberClickedSound, IsAddress)
        .Field("m_calculatorOnGoodAnswerSound", &Self::m_calculatorOnGoodAnswerSound, IsAddress)
        .Field("m_calculatorErrorSounds", &Self::m_calculatorErrorSounds, IsAddress)
        .Field("m_calculatorUndoSound", &Self::m_calculatorUndoSound, IsAddress);
}

// Chooses between the asset and the device. SaveSettings writes every key together, so the music
// volume's key alone can tell whether anything was saved before.
void SoundManagerSettings::Initialize() const {
    const bool isFirstRun = !Preferences::Has(kMusicVolumeKey);
    if (!isFirstRun) return LoadSettings();
    // Only the corrections and the auto pause come from the asset. Saving them right away creates
    // the key that makes the next start load instead, so that the asset's values are not copied
    // again.
    Saved().musicCorrection = MusicVolumeCorrection;
    Saved().ambianceCorrection = AmbianceVolumeCorrection;
    Saved().soundCorrection = SoundVolumeCorrection;
    Saved().autoPause = AutoPause;
    SaveSettings();
}

// Replaces all the values in memory at once. Each missing key falls back on its own: without a
// saved sound correction, for example, a full volume of 1.0 comes out as 0.75.
void SoundManagerSettings::LoadSettings() {
    Saved() = {
        .volumeMusic = Preferences::GetFloat(kMusicVolumeKey, 1.0f),
        .volumeSound = Preferences::GetFloat(kSoundVolumeKey, 1.0f),
        .mutedMusic = Preferences::GetInt(kMusicMuteKey, 0) == 1,
        .mutedSound = Preferences::GetInt(kSoundMuteKey, 0) == 1,
        .autoPause = Preferences::GetInt(kAutoPauseKey, 1) == 1,
        .soundCorrection = Preferences::GetFloat(kSoundCorrectionKey, kDefaultSoundCorrection),
        .musicCorrection = Preferences::GetFloat(kMusicCorrectionKey, kDefaultMusicCorrection),
        .ambianceCorrection = Preferences::GetFloat(kAmbianceCorrectionKey, 1.0f),
    };
}

// Writes the full set even when one value changed, which keeps the first-run check in Initialize
// valid.
void SoundManagerSettings::SaveSettings() {
    const SavedValues& saved = Saved();
    Preferences::SetFloat(kMusicVolumeKey, saved.volumeMusic);
    Preferences::SetFloat(kSoundVolumeKey, saved.volumeSound);
    Preferences::SetFloat(kAmbianceVolumeKey, 0.0f);  // Never read: the ambiance follows the music.
    // Booleans are stored as 0 or 1, and LoadSettings takes only 1 for true.
    Preferences::SetInt(kAutoPauseKey, saved.autoPause);
    Preferences::SetInt(kMusicMuteKey, saved.mutedMusic);
    Preferences::SetInt(kSoundMuteKey, saved.mutedSound);
    Preferences::SetFloat(kSoundCorrectionKey, saved.soundCorrection);
    Preferences::SetFloat(kMusicCorrectionKey, saved.musicCorrection);
    Preferences::SetFloat(kAmbianceCorrectionKey, saved.ambianceCorrection);
}

bool SoundManagerSettings::GetAutopause() {
    return Saved().autoPause;
}
float SoundManagerSettings::GetMusicVolume() {
    return Saved().volumeMusic;
}
float SoundManagerSettings::GetSoundVolume() {
    return Saved().volumeSound;
}
bool SoundManagerSettings::GetMusicMuted() {
    return Saved().mutedMusic;
}
bool SoundManagerSettings::GetSoundMuted() {
    return Saved().mutedSound;
}
float SoundManagerSettings::GetMusicVolumeCorrection() {
    return Saved().musicCorrection;
}
float SoundManagerSettings::GetAmbianceVolumeCorrection() {
    return Saved().ambianceCorrection;
}
float SoundManagerSettings::GetSoundVolumeCorrection() {
    return Saved().soundCorrection;
}

// The volume is stored as given, with no range applied, and the ambiance follows it.
void SoundManagerSettings::SetMusicVolume(float volume) {
    Store(Saved().volumeMusic, volume);
}
void SoundManagerSettings::SetSoundVolume(float volume) {
    Store(Saved().volumeSound, volume);
}
void SoundManagerSettings::SetMusicMuted(bool isMuted) {
    Store(Saved().mutedMusic, isMuted);
}
void SoundManagerSettings::SetSoundMuted(bool isMuted) {
    Store(Saved().mutedSound, isMuted);
}

// The second argument marks the name as global, so it must be a full address and not a plain
// effect name.
SMSoundPtr SoundManagerSettings::Play(const std::string& globalName) {
    return SoundManager::PlaySound(globalName, true);
}

// Returns no handle, so the caller can't steer or stop the sound that is to come.
void SoundManagerSettings::PlayOpenPositivePopupSoundWithDelay(float delay) const {
    SoundManager::PlaySoundWithDelay(m_openPositivePopupSound, delay, true, true);
}

// The quiet time must be fully over: at 1.5 or exactly 2.0 seconds after a scene load nothing
// plays, at 2.1 it does. Without a manager it stays silent too.
SMSoundPtr SoundManagerSettings::PlayCloseMenuButtonSound() const {
    const SoundManager* manager = SoundManager::Instance();
    const bool isSceneSettled = manager && manager->SecondsSinceSceneLoad() > kQuietSecondsAfterSceneLoad;
    // The silent case returns an empty sound rather than null, so callers can use the result
    // without a check.
    return isSceneSettled ? Play(m_closeMenuButtonSound) : std::make_shared<SMSound>();
}

// One of the listed sounds is picked at each call, so repeated errors can sound different.
SMSoundPtr SoundManagerSettings::PlayCalculatorErrorSound() const {
    return SoundManager::PlayRandomSound(m_calculatorErrorSounds, true);
}
