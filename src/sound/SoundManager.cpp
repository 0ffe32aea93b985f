// The manager's life, its frame, and the player's settings.

#include "sound/SoundManager.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Assets.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"
#include "framework/scenes/ScenesManager.h"

using namespace engine;

ENGINE_TYPE(PW::SoundManager);

namespace PW {
namespace {

constexpr float kPausedBelowTimeScale = 0.1f;

// Kept as a service outside the manager, so that IsValid can answer without an instance.
struct Quitting {
    bool applicationIsQuitting = false;
};

}  // namespace

void SoundManager::Describe(Schema<SoundManager>& schema) {
    schema.Field("tickTime", &SoundManager::tickTime)
        .Field("soundsAlwaysLoaded", &SoundManager::soundsAlwaysLoaded)
        .Field("m_settings", &SoundManager::m_settings);
}

SoundManagerSettings* SoundManager::Settings() {
    return Instance() ? Instance()->GetSettings() : nullptr;
}

bool SoundManager::IsValid() {
    return !Service<Quitting>().applicationIsQuitting;
}

void SoundManager::OnAwake() {
    InitializeSettings();
}

void SoundManager::OnStart() {
    ScenesManager::OnBeforeSceneUnloaded().Add(this, &SoundManager::StopLoopSounds);
    ScenesManager::OnSceneLoaded().Add(this, [this](const std::string&) { m_sceneLoadTime = Time::Now(); });
}

// Until a scene load is reported the stored time is 0, and this returns Time::Now() itself.
float SoundManager::SecondsSinceSceneLoad() const {
    return Time::Now() - m_sceneLoadTime;
}

void SoundManager::OnQuit() {
    Service<Quitting>().applicationIsQuitting = true;
}

void SoundManager::InitializeSettings() {
    SoundManagerSettings::LoadSettings();
    // Settings that are already assigned win over the asset, and defaults come last. GiveSource
    // relies on this, as it reads m_settings without a check.
    if (!m_settings) m_settings = Assets::Load<SoundManagerSettings>("SoundManagerSettings");
    if (!m_settings) {
        Log::Error("The SoundManagerSettings asset was not found; using default settings");
        m_settings = std::make_shared<SoundManagerSettings>();
    }
    for (const Clip& clip : m_settings->PreloadedLoadedClips) {
        // Keyed by the clip's name, which PlayOrLoad looks up. Of two clips with one name the
        // first stays, since emplace does not overwrite.
        if (clip) m_preloadedClips.emplace(clip->Name(), clip);
    }
    m_settings->Initialize();
}

void SoundManager::OnUpdate() {
    // Updating a loop touches its source but not the list, so the list can be walked directly.
    for (const SMLoopSoundPtr& loop : m_loopSounds) loop->UpdateLoopSoundClip();
    Sweep();
    // Set anew each frame: a time scale of 0.05 pauses the audio, 0.1 lets it run.
    if (SoundManagerSettings::GetAutopause()) Audio::SetPaused(Time::Scale() < kPausedBelowTimeScale);
    m_music.Update();
    m_ambiance.Update();
}

void SoundManager::OnLateUpdate() {
    // Done in the late update so that movement made in this frame's updates is already in the
    // positions.
    for (const SMSoundPtr& sound : m_sounds) sound->FollowAttachment();
}

// Sounds that end together leave one by one: at a tickTime of 0.4, five of them need more than two
// seconds, and until then they count against the limits.
void SoundManager::Sweep() {
    m_timer += Time::Delta();
    if (m_timer <= tickTime) return;
    m_timer = 0.0f;
    // New sounds are appended, so this finds the oldest finished one. Discard must come before the
    // erase, which may release the last handle.
    const auto finished = std::ranges::find_if(m_sounds, &SMSound::IsFinished);
    if (finished == m_sounds.end()) return;
    (*finished)->Discard();
    m_sounds.erase(finished);
}

SoundSource& SoundManager::CreateSource(std::string objectName, Audio::Group group) {
    auto& source = SceneObject::Create(std::move(objectName), &GetTransform()).Add<SoundSource>();
    source.group = group;
    // The source starts where the camera is and the listener moves there too, so the two coincide
    // until SetPosition or an attachment moves the source.
    if (const Camera* camera = Constants::Cam::Main()) {
        source.GetTransform().SetPosition(camera->GetTransform().Position());
        Audio::SetListenerPosition(camera->GetTransform().Position());
    }
    return source;
}

void SoundManager::Pause() {
    SetPausedByCaller(true);
}
void SoundManager::UnPause() {
    SetPausedByCaller(false);
}

void SoundManager::SetPausedByCaller(bool isPaused) {
    // With AutoPause on, the request is dropped, because OnUpdate derives the pause state from the
    // time scale.
    if (Settings() && !Settings()->AutoPause) Audio::SetPaused(isPaused);
}

float SoundManager::GetMusicVolume() {
    return Instance() ? SoundManagerSettings::GetMusicVolume() : 1.0f;
}

void SoundManager::SetMusicVolume(float volume) {
    if (!Instance()) return;
    SoundManagerSettings::SetMusicVolume(volume);
    // Reads the corrected value back, so the new volume has to be stored first.
    Instance()->m_music.SetVolume(SoundManagerSettings::GetMusicVolumeCorrected());
}

void SoundManager::SetMusicMuted(bool mute) {
    // The setting is stored even without a manager; only the running channel needs one.
    SoundManagerSettings::SetMusicMuted(mute);
    if (Instance()) Instance()->m_music.SetMuted(mute);
}

void SoundManager::SetAmbianceMuted(bool mute) {
    SoundManagerSettings::SetAmbianceMuted(mute);
    if (Instance()) Instance()->m_ambiance.SetMuted(mute);
}

void SoundManager::SetSoundVolume(float volume) {
    if (!Instance()) return;
    SoundManagerSettings::SetSoundVolume(volume);
    Instance()->ApplyPlayerSettingsToSounds();
}

void SoundManager::SetSoundMuted(bool mute) {
    if (!Instance()) return;
    SoundManagerSettings::SetSoundMuted(mute);
    Instance()->ApplyPlayerSettingsToSounds();
}

// Each handle multiplies its own volume in again, so relative levels survive: at 0.5, a corrected
// player volume going from 1.0 to 0.6 takes the source from 0.5 to 0.3.
void SoundManager::ApplyPlayerSettingsToSounds() {
    for (const SMSoundPtr& sound : m_sounds) sound->ApplyPlayerSettings();
    for (const SMLoopSoundPtr& loop : m_loopSounds) loop->ApplyPlayerSettings();
}

}  // namespace PW
