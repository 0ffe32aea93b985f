/*
 * Declares one asset with two roles. As an instance it holds what content sets up: corrections,
 * the fade time, mixer groups and the names of the interface's sounds. Its statics read and change
 * the player's values, which live outside the asset and are shared by all callers. Initialize
 * links the two by copying the corrections and the auto pause over on a first run, so afterwards
 * the statics, not the public fields, give the values in force.
 */
#pragma once

#include "engine/audio/Audio.h"
#include "engine/content/Asset.h"
#include "sound/SMSound.h"

namespace engine {
class SoundClip;
}

/// How sound is set up and the interface's shared sounds; and, as statics, the volumes and mutes that the player
/// chose. The ambiance shares the music's volume and mute.
class SoundManagerSettings final : public engine::Asset {
public:
    // These four are saved on the first run, and later changes don't reach that device.
    bool AutoPause = true;  ///< Pausable sounds pause while the game's time stands still.
    // A factor on the player's volume, which balances music against the other kinds of sound. Read
    // it through GetMusicVolumeCorrection, since the saved value can differ from this one.
    float MusicVolumeCorrection = 1.0f;
    float AmbianceVolumeCorrection = 1.0f;
    float SoundVolumeCorrection = 1.0f;

    // Used by SoundManager for the ambiance as well, both when a track starts and when it stops.
    float MusicFadeTime = 2.0f;
    // The mixer groups are read from the asset whenever a track is created; unlike the corrections
    // they are not saved on the device.
    engine::Audio::Group MusicAudioMixerGroup = engine::Audio::Group::Music;
    engine::Audio::Group SoundAudioMixerGroup = engine::Audio::Group::Effects;
    engine::Audio::Group AmbianceAudioMixerGroup = engine::Audio::Group::Ambiance;
    std::vector<engine::AssetRef<engine::SoundClip>> PreloadedLoadedClips;

    static void Describe(engine::Schema<SoundManagerSettings>& schema);
    // Call this before the static getters are used; until then they return built-in defaults.
    void Initialize() const;

    // Overwrites the values in memory with the saved ones.
    static void LoadSettings();
    static void SaveSettings();

    static bool GetAutopause();
    static float GetMusicVolume();
    // No ambiance volume is kept of its own. Only the correction sets the two apart.
    static float GetAmbianceVolume() { return GetMusicVolume(); }
    static float GetSoundVolume();
    static bool GetMusicMuted();
    static bool GetAmbianceMuted() { return GetMusicMuted(); }
    static bool GetSoundMuted();
    static float GetMusicVolumeCorrection();
    static float GetAmbianceVolumeCorrection();
    static float GetSoundVolumeCorrection();
    // The volume to play at. With the player's volume at 0.5 and a correction of 0.8 the result is
    // 0.4.
    static float GetMusicVolumeCorrected() { return GetMusicVolume() * GetMusicVolumeCorrection(); }
    // Starts from the music's volume: at 0.5, with an ambiance correction of 0.6, it gives 0.3.
    static float GetAmbianceVolumeCorrected() { return GetAmbianceVolume() * GetAmbianceVolumeCorrection(); }
    static float GetSoundVolumeCorrected() { return GetSoundVolume() * GetSoundVolumeCorrection(); }

    // These only save. PW::SoundManager's also reach what is playing.
    static void SetMusicVolume(float volume);
    // Changes the music too, since both share one value. A later SetMusicVolume likewise replaces
    // what was set here.
    static void SetAmbianceVolume(float volume) { SetMusicVolume(volume); }
    static void SetSoundVolume(float volume);
    static void SetMusicMuted(bool isMuted);
    // Mutes or unmutes the music along with the ambiance.
    static void SetAmbianceMuted(bool isMuted) { SetMusicMuted(isMuted); }
    static void SetSoundMuted(bool isMuted);

    SMSoundPtr PlayPellwickVoiceSound() const { return Play(m_pellwickVoice); }
    SMSoundPtr PlayOpenMenuButtonSound() const { return Play(m_openMenuButtonSound); }
    SMSoundPtr PlayOpenPositivePopupSound() const { return Play(m_openPositivePopupSound); }
    void PlayOpenPositivePopupSoundWithDelay(float delay) const;
    SMSoundPtr PlayOpenNegativePopupSound() const { return Play(m_openNegativePopupSound); }
    /// Silent in a scene's first seconds, when menus close themselves.
    SMSoundPtr PlayCloseMenuButtonSound() const;
    SMSoundPtr PlayGoBackButtonSound() const { return Play(m_goBackButtonSound); }
    SMSoundPtr PlayGlobalErrorSound() const { return Play(m_globalErrorSound); }
    SMSoundPtr PlayCalculatorNumberClickedSound() const { return Play(m_calculatorNumberClickedSound); }
    SMSoundPtr PlayCalculatorOnGoodAnswerSound() const { return Play(m_calculatorOnGoodAnswerSound); }
    SMSoundPtr PlayCalculatorErrorSound() const;
    SMSoundPtr PlayCalculatorUndoSound() const { return Play(m_calculatorUndoSound); }

private:
    // Plays a name as a global sound, with no effect path put in front of it.
    static SMSoundPtr Play(const std::string& globalName);

    // These names are defaults that content can replace. Each must be a full address, which the
    // content check enforces through IsAddress.
    std::string m_pellwickVoice = "Global_pellwick_splash_screen";
    std::string m_openMenuButtonSound = "Global_ui_open_menu";
    std::string m_openPositivePopupSound = "Global_UI_Clic_Positive_1";
    std::string m_openNegativePopupSound = "Global_UI_Clic_Negative_1";
    // Shares its default with the negative popup, but is a field of its own so that content can
    // change one without the other.
    std::string m_closeMenuButtonSound = "Global_UI_Clic_Negative_1";
    std::string m_goBackButtonSound = "Global_ui_back_titlescreen";
    std::string m_globalErrorSound = "Global_Calculatrice_Erreur_1";
    std::string m_calculatorNumberClickedSound = "Global_Calculatrice_Numero_Clicked";
    std::string m_calculatorOnGoodAnswerSound = "Global_Calculatrice_Numero_Clicked";
    // PlayCalculatorErrorSound picks one of these at random.
    std::vector<std::string> m_calculatorErrorSounds{"Global_Calculatrice_Erreur_1", "Global_Calculatrice_Erreur_2"};
    std::string m_calculatorUndoSound = "Global_Calculatrice_Retour_2";
};
