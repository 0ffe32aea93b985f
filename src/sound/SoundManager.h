#pragma once

#include <map>

#include "framework/Singleton.h"
#include "sound/MusicChannel.h"
#include "sound/SMSound.h"
#include "sound/SoundManagerSettings.h"
#include "sound/SoundName.h"

class SoundString;

namespace PW {

/// Plays everything that is heard: one-shots and loops by name, one music track and one ambiance.
///
/// A play always gives a handle. It is inert when the sound was refused or there is no manager. A global sound's
/// name is its address; the others are in the game's own folder. Pausable sounds wait while the game is paused.
class SoundManager final : public Singleton<SoundManager> {
public:
    using Clip = engine::AssetRef<engine::SoundClip>;
    using Names = std::vector<std::string>;

    float tickTime = 0.4f;  ///< Seconds between sweeps, each of which unlists one finished one-shot.
    SoundNames soundsAlwaysLoaded;

    static void Describe(engine::Schema<SoundManager>& schema);

    /// Null without a manager.
    static SoundManagerSettings* Settings();
    SoundManagerSettings* GetSettings() const { return m_settings.get(); }
    /// False once the program quits.
    static bool IsValid();
    float SecondsSinceSceneLoad() const;
    static std::string GetSoundInternalNameWithoutPath(std::string_view soundName);

    // One-shots

    static SMSoundPtr PlaySound(const std::string& name, bool fromGlobals = false, bool replaceToOgg = true);
    static SMSoundPtr PlaySound(const Clip& clip);
    /// Not pausable.
    static SMSoundPtr PlaySoundUI(const std::string& name, bool fromGlobals = true);
    static SMSoundPtr PlaySoundUI(const Clip& clip);
    static SMSoundPtr PlayRandomSound(const Names& names, bool fromGlobals = false, bool replaceToOgg = true);
    static SMSoundPtr PlayRandomSound(const std::vector<SoundString>& sounds);
    static void PlaySoundWithDelay(const std::string& name, float delay, bool pausable = true, bool global = false,
                                   bool replaceToOgg = true);
    void PlaySoundWithDelayInternal(const std::string& name, float delay, bool pausable, bool fromGlobals,
                                    bool replaceToOgg);
    static void PlayRandomSoundWithDelay(const Names& names, float delay, bool pausable = true,
                                         bool fromGlobals = false, bool replaceToOgg = true);
    static void PlayRandomSoundWithDelay(const std::vector<SoundString>& sounds, float delay);

    /// The newest one-shot of that name.
    static void StopSound(const std::string& name);
    static void StopAllPausableSounds();
    void Stop(const SMSoundPtr& sound, bool fadeOut = false, float fadeTime = 0.5f);

    // Loops

    static SMLoopSoundPtr PlayLoopSound(const std::string& name, float startingVolume = 0.0f,
                                        float startingPitch = 1.0f, float startingSpeed = 0.5f, bool pausable = true,
                                        bool replaceToOgg = true);
    /// Takes a null handle too.
    static SMLoopSoundPtr StopLoopSound(const SMLoopSoundPtr& sound, bool fadeOut = false, float smoothTime = 0.8f);
    /// Fades out the newest loop of that name.
    void StopLoopSound(const std::string& name);
    /// Fades out all that are not persistent.
    void StopLoopSounds(const std::string& sceneName = {});
    static void SetLoopSoundPersistenBetweenScenes(const SMLoopSoundPtr& loop);

    // Music and ambiance

    static void PlayMusic(const std::string& name, bool isGlobal = false);
    static void PlayAmbiance(const std::string& name);
    static void StopMusic();
    static void StopAmbiance();

    // The player's settings

    static void SetMusicVolume(float volume);
    static void SetAmbianceVolume(float volume) { SetMusicVolume(volume); }
    static void SetSoundVolume(float volume);
    static float GetMusicVolume();
    static float GetAmbianceVolume() { return GetMusicVolume(); }
    static float GetSoundVolume() { return SoundManagerSettings::GetSoundVolume(); }
    static void SetMusicMuted(bool mute);
    static void SetAmbianceMuted(bool mute);
    static void SetSoundMuted(bool mute);
    static bool GetMusicMuted() { return SoundManagerSettings::GetMusicMuted(); }
    static bool GetAmbianceMuted() { return SoundManagerSettings::GetAmbianceMuted(); }
    static bool GetSoundMuted() { return SoundManagerSettings::GetSoundMuted(); }

    /// Only when the settings leave pausing to the caller.
    static void Pause();
    static void UnPause();

    // Clips kept loaded, which play in the frame they are asked for

    static void LoadSound(const std::string& name);
    static void LoadSounds(const Names& names);
    static void UnloadSound(const std::string& name, bool force = false);
    static void UnloadSounds(const Names& names, bool force = false);
    void UnloadSoundsAndLoopSounds();
    void UnloadSceneSounds(const std::string& /*sceneNames*/) { UnloadSoundsAndLoopSounds(); }
    engine::Routine LoadAllSoundsAfterTime();
    engine::Task<Clip> LoadClipAsyncfromGlobals(std::string name);
    void AssignSoundLoadersFromScreen() {}

    // What is playing

    const std::vector<SMSoundPtr>& Sounds() const { return m_sounds; }
    const std::vector<SMLoopSoundPtr>& LoopSounds() const { return m_loopSounds; }
    const std::string& CurrentMusicName() const { return m_music.CurrentName(); }
    const std::string& CurrentAmbianceName() const { return m_ambiance.CurrentName(); }
    /// The source that last started with a clip loaded on demand, while it exists.
    engine::SoundSource* LastLoadedSource() const { return m_lastLoadedSource; }

private:
    struct Request {
        std::string name;
        bool isPausable = true;
        bool isGlobal = false;
        bool replacesToOgg = true;
    };

    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnQuit() override;

    void InitializeSettings();
    void ApplyPlayerSettingsToSounds();
    static void SetPausedByCaller(bool isPaused);
    void Sweep();
    engine::SoundSource& CreateSource(std::string objectName, engine::Audio::Group group);

    static SMSoundPtr PlaySoundInternal(const Request& request);
    static SMSoundPtr PlaySoundClipInternal(const Clip& clip, bool pausable);
    SMLoopSoundPtr PlayLoopSoundInternal(const Request& request);
    engine::Routine PlaySoundWithDelayRoutine(Request request, float delay);
    void GiveSource(SMSound& sound, std::string objectName, bool pausable);
    void PlayOrLoad(const SMSoundPtr& sound, const Request& request);
    engine::Routine PlaySoundInternalAfterLoad(SMSoundPtr sound, Request request);
    void EndLoading(SMSound& sound);
    engine::Routine FadeOutCR(SMSoundPtr sound, float seconds);
    void RemoveSoundInternal(const SMSoundPtr& sound);

    void PlayMusicOnLoaded(Clip clip);
    void PlayAmbianceOnLoaded(Clip clip);
    engine::SoundSource& CreateTrack(std::string_view kind, const Clip& clip, engine::Audio::Group group);

    void LoadSoundInternal(const std::string& soundName);
    void OnLoadSoundInternalFinished(Clip clip);
    void UnloadSoundInternal(const std::string& soundName);

    engine::AssetRef<SoundManagerSettings> m_settings;
    std::vector<SMSoundPtr> m_sounds;
    std::vector<SMLoopSoundPtr> m_loopSounds;
    MusicChannel m_music;
    MusicChannel m_ambiance;
    std::map<std::string, Clip> m_preloadedClips;
    Names m_loadedSounds;       ///< Those of the preloaded clips that LoadSound brought.
    SMSoundPtr m_loadingSound;  ///< Clips load one at a time; this sound has its turn.
    engine::Ref<engine::SoundSource> m_lastLoadedSource;
    float m_sceneLoadTime = 0.0f;
    float m_timer = 0.0f;
    int m_currentSoundId = 0;
};

}  // namespace PW
