// Starting and stopping one-shots and loops.

#include "assets/AssetAddressManager.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Assets.h"
#include "engine/core/Core.h"
#include "sound/SoundAddress.h"
#include "sound/SoundManager.h"
#include "sound/SoundString.h"

using namespace engine;

namespace PW {
namespace {

// Compared with the listed one-shots before the new one is added: with seven listed an eighth
// starts, with eight the next is refused.
constexpr std::size_t kMaxSounds = 8;
// Also counts one-shots; the loops already playing do not enter into it.
constexpr std::size_t kMaxSoundsBesideALoop = 11;
constexpr std::size_t kMaxSoundsBesideAClip = 16;
constexpr int kMaxDuplicateSounds = 6;
constexpr int kMaxDuplicateLoops = 7;
constexpr float kLoopFadeOutSeconds = 0.8f;
/// What a name field holds when a designer has not filled it in.
constexpr std::string_view kPlaceholderName = "name";

SMSoundPtr Inert() {
    return std::make_shared<SMSound>();
}

// Starts are appended to the lists, so searching from the back meets the latest one first. Gives
// null when no name matches.
template <class Handles>
auto FindNewest(const Handles& handles, const std::string& name) {
    const auto found = std::ranges::find(handles.rbegin(), handles.rend(), name, &SMSound::Name);
    return found == handles.rend() ? nullptr : *found;
}

/// Handles are named without folder and extension, so a request that has either is never a duplicate.
template <class Handles>
bool HasRoomForDuplicate(const Handles& handles, const std::string& requestedName, int limit) {
    if (std::ranges::count(handles, requestedName, &SMSound::Name) < limit) return true;
    Log::Info("Sounds", "Too much duplicates for sound: {}", requestedName);
    return false;
}

bool HasRoom(const std::vector<SMSoundPtr>& sounds, std::size_t limit) {
    if (sounds.size() < limit) return true;
    Log::Info("Sounds", "Too much sounds");
    return false;
}

void Play(SoundSource& source, SoundManager::Clip clip) {
    source.clip = std::move(clip);
    source.Play();
}

}  // namespace

std::string SoundManager::GetSoundInternalNameWithoutPath(std::string_view soundName) {
    return std::string(Assets::NameOf(soundName));
}

SMSoundPtr SoundManager::PlaySound(const std::string& name, bool fromGlobals, bool replaceToOgg) {
    if (Instance() && !name.empty()) Log::Info("Sounds", "Loading Sound: {}", name);
    return PlaySoundInternal({.name = name, .isGlobal = fromGlobals, .replacesToOgg = replaceToOgg});
}

SMSoundPtr SoundManager::PlaySoundUI(const std::string& name, bool fromGlobals) {
    return PlaySoundInternal({.name = name, .isPausable = false, .isGlobal = fromGlobals});
}

SMSoundPtr SoundManager::PlaySound(const Clip& clip) {
    return PlaySoundClipInternal(clip, true);
}
SMSoundPtr SoundManager::PlaySoundUI(const Clip& clip) {
    return PlaySoundClipInternal(clip, false);
}

SMSoundPtr SoundManager::PlayRandomSound(const Names& names, bool fromGlobals, bool replaceToOgg) {
    if (!Instance() || names.empty()) return Inert();
    return PlaySoundInternal({.name = Random::Pick(names), .isGlobal = fromGlobals, .replacesToOgg = replaceToOgg});
}

SMSoundPtr SoundManager::PlayRandomSound(const std::vector<SoundString>& sounds) {
    return Instance() && !sounds.empty() ? Random::Pick(sounds).Play() : Inert();
}

void SoundManager::PlaySoundWithDelay(const std::string& name, float delay, bool pausable, bool global,
                                      bool replaceToOgg) {
    if (Instance() && !name.empty())
        Instance()->PlaySoundWithDelayInternal(name, delay, pausable, global, replaceToOgg);
}

void SoundManager::PlaySoundWithDelayInternal(const std::string& name, float delay, bool pausable, bool fromGlobals,
                                              bool replaceToOgg) {
    Start(PlaySoundWithDelayRoutine({name, pausable, fromGlobals, replaceToOgg}, delay));
}

void SoundManager::PlayRandomSoundWithDelay(const Names& names, float delay, bool pausable, bool fromGlobals,
                                            bool replaceToOgg) {
    PlaySoundWithDelay(Random::Pick(names), delay, pausable, fromGlobals, replaceToOgg);
}

void SoundManager::PlayRandomSoundWithDelay(const std::vector<SoundString>& sounds, float delay) {
    if (Instance() && !sounds.empty()) Random::Pick(sounds).Play(delay);
}

// The request is taken by value because the routine outlives the call that started it. Limits are
// checked when the delay is over, not when the sound is asked for. A delay of zero or less plays
// without waiting.
Routine SoundManager::PlaySoundWithDelayRoutine(Request request, float delay) {
    if (delay > 0.0f) co_await (request.isPausable ? Seconds(delay) : RealSeconds(delay));
    PlaySoundInternal(request);
}

// The handle is made before the checks, so each refusal can return it as it is: without a source,
// inert, but never null.
SMSoundPtr SoundManager::PlaySoundInternal(const Request& request) {
    auto sound = std::make_shared<SMSound>(GetSoundInternalNameWithoutPath(request.name));
    SoundManager* self = Instance();
    if (!self) return sound;
    if (sound->Name().empty() || sound->Name() == kPlaceholderName) {
        Log::Info("Sounds", "Sound null or empty");
        return sound;
    }
    if (HasRoomForDuplicate(self->m_sounds, request.name, kMaxDuplicateSounds) && HasRoom(self->m_sounds, kMaxSounds)) {
        // The order matters: PlayOrLoad may play at once and dereferences Source(), so the source
        // must exist by then. Listing the sound before its clip has loaded makes it count against
        // the limits meanwhile.
        self->GiveSource(*sound, "Sound: " + request.name, request.isPausable);
        self->m_sounds.push_back(sound);
        self->PlayOrLoad(sound, request);
    }
    return sound;
}

SMSoundPtr SoundManager::PlaySoundClipInternal(const Clip& clip, bool pausable) {
    SoundManager* self = Instance();
    if (!self || !clip) return Inert();
    // With 16 listed, a new clip still fits and makes 17. At 17 the list is first cleared of
    // sounds that have no source or no clip, which includes those still loading; if that frees no
    // place, HasRoom refuses the new one.
    if (self->m_sounds.size() > kMaxSoundsBesideAClip) {
        for (const SMSoundPtr& listed : self->m_sounds) {
            // Discard leaves the list alone, so the walk stays valid; the inert handles are erased
            // in one go afterwards.
            if (!listed->Source() || !listed->Source()->clip) listed->Discard();
        }
        std::erase_if(self->m_sounds, [](const SMSoundPtr& listed) { return !listed->IsValid(); });
    }
    auto sound = std::make_shared<SMSound>(clip->Name());
    if (HasRoom(self->m_sounds, kMaxSoundsBesideAClip + 1)) {
        self->GiveSource(*sound, "Sound: " + clip->Name(), pausable);
        self->m_sounds.push_back(sound);
        Play(*sound->Source(), clip);
    }
    return sound;
}

SMLoopSoundPtr SoundManager::PlayLoopSound(const std::string& name, float startingVolume, float startingPitch,
                                           float startingSpeed, bool pausable, bool replaceToOgg) {
    if (!Instance()) return std::make_shared<SMLoopSound>();
    Log::Info("Sounds", "Play Loop Sound: {}", name);
    auto loop =
        Instance()->PlayLoopSoundInternal({.name = name, .isPausable = pausable, .replacesToOgg = replaceToOgg});
    // Applied after the loop has its source, since SetPitch and SetLooped do nothing without one.
    // A preloaded clip has already been started by then, in the same call.
    loop->SetVolume(startingVolume).SetPitch(startingPitch).SetLooped();
    // Targets equal to the starting values leave the loop settled. With the default starting
    // volume of 0 it therefore stays silent until the caller raises the target.
    loop->SetTargetValues(startingVolume, startingPitch, startingSpeed);
    return loop;
}

SMLoopSoundPtr SoundManager::PlayLoopSoundInternal(const Request& request) {
    auto loop = std::make_shared<SMLoopSound>(GetSoundInternalNameWithoutPath(request.name));
    // Duplicates are counted among the loops but room among the one-shots: with 11 one-shots
    // listed a loop is refused, however few loops are playing.
    if (!loop->Name().empty() && HasRoomForDuplicate(m_loopSounds, request.name, kMaxDuplicateLoops) &&
        HasRoom(m_sounds, kMaxSoundsBesideALoop)) {
        GiveSource(*loop, "Loop Sound: " + request.name, request.isPausable);
        m_loopSounds.push_back(loop);
        PlayOrLoad(loop, request);
    }
    return loop;
}

// Also used to revive a handle whose source was swept. The source and the valid flag must be set
// before the setters run, because Source() gives null until both are. Passing m_pitch back in and
// applying the player's settings brings the handle's stored pitch and volume to the new source.
// Each call uses up an id, so a revived handle gets a new one.
void SoundManager::GiveSource(SMSound& sound, std::string objectName, bool pausable) {
    sound.m_source = &CreateSource(std::move(objectName), m_settings->SoundAudioMixerGroup);
    sound.m_isValid = true;
    sound.m_id = m_currentSoundId++;
    sound.SetPausable(pausable).SetPitch(sound.m_pitch).ApplyPlayerSettings();
}

void SoundManager::PlayOrLoad(const SMSoundPtr& sound, const Request& request) {
    // The lookup uses the handle's stripped name, so a request for "UI/click" plays a preloaded
    // clip called "click".
    const auto preloaded = m_preloadedClips.find(sound->Name());
    if (preloaded != m_preloadedClips.end()) return Play(*sound->Source(), preloaded->second);
    // The routine's handle is kept so that Stop can cancel a load that is still under way.
    sound->m_loadingRoutine = Start(PlaySoundInternalAfterLoad(sound, request));
}

// Holds the sound by shared_ptr, so the handle lives through the load even if the caller drops it.
// It is marked as loading before it queues, which lets Stop cancel a sound that is still waiting
// for its turn.
Routine SoundManager::PlaySoundInternalAfterLoad(SMSoundPtr sound, Request request) {
    sound->m_isLoading = true;
    while (m_loadingSound) co_await NextFrame();
    // Takes the turn. Others wait in the loop above until EndLoading clears this, so each way out
    // must reach EndLoading.
    m_loadingSound = sound;

    // A global name is already an address and stays untouched. Otherwise "hit.wav" becomes
    // "hit.ogg" when replacing is on, and the effects folder is put in front.
    const std::string name =
        !request.isGlobal && request.replacesToOgg ? SoundAddress::WithOgg(request.name) : request.name;
    const std::string address = request.isGlobal ? name : SoundAddress::OfEffect(name);
    Clip clip;
    // The lambda writes to a local by reference; this works because locals of a coroutine live on
    // while it is suspended.
    const Callback<Clip> keepClip(this, [&clip](Clip loaded) { clip = std::move(loaded); });
    co_await AssetAddressManager::LoadAssetPersistentAsyncCR<SoundClip>(address, keepClip, {}, false);
    // Comes before the clip is checked, so that a failed load gives up its turn as well.
    EndLoading(*sound);
    if (!clip) {
        Log::Info("Sounds", "Sound not loaded: {}", name);
        co_return;
    }

    // Without a clip a one-shot counts as finished, so Sweep or a crowded PlaySoundClipInternal
    // may have discarded and unlisted it during the load. It then gets a fresh source and is
    // listed again, and the caller's handle works once more.
    const bool wasSweptWhileLoading = !sound->Source();
    if (wasSweptWhileLoading) {
        GiveSource(*sound, "Sound: " + name, true);
        m_sounds.push_back(sound);
    }
    m_lastLoadedSource = sound->Source();
    Play(*sound->Source(), clip);
    Log::Info("Sounds", "Playing {}", name);
}

void SoundManager::EndLoading(SMSound& sound) {
    sound.m_isLoading = false;
    // A sound cancelled while it was still queueing does not hold the turn, and must not take it
    // from the one that does.
    if (m_loadingSound.get() == &sound) m_loadingSound = nullptr;
}

void SoundManager::Stop(const SMSoundPtr& sound, bool fadeOut, float fadeTime) {
    if (!sound) return;
    if (sound->IsLoading()) {
        // Stopped first, so that the clip cannot start playing later. The cancelled routine no
        // longer reaches its own EndLoading, hence the call here.
        sound->m_loadingRoutine.Stop();
        EndLoading(*sound);
        // A loop goes at once, as a playing one would: left listed without its clip, it would stay silent until
        // someone stopped it again, which nobody does, and count against its sound's cap, so that a tool pressed a
        // few times in quick succession would go quiet for the rest of the scene, and a persistent one for the run.
        RemoveSoundInternal(sound);
    } else if (fadeOut && sound->Source()) {
        Start(FadeOutCR(sound, fadeTime));
    } else {
        RemoveSoundInternal(sound);
    }
}

Routine SoundManager::FadeOutCR(SMSoundPtr sound, float seconds) {
    const float startVolume = sound->GetVolume();
    // For a loop this sets the smoothing time to zero, so its own glide does not lag behind the
    // fade.
    sound->BeginFadeOut();
    // Ends early if the sound is discarded meanwhile. With zero seconds the body never runs, so
    // nothing is divided by zero and the sound is removed at once.
    for (float time = 0.0f; time < seconds && sound->Source(); time += Time::Delta()) {
        // Drops fast at first and levels out near silence: from 0.8 over 0.5 seconds, the volume
        // at 0.25 seconds is 0.8 * (1 - 0.707), about 0.23. A loop's target moves along, or the
        // glide would pull the volume back up.
        sound->SetFadeVolume(startVolume * (1.0f - std::sin(time / seconds * kPi / 2.0f)));
        co_await NextFrame();
    }
    RemoveSoundInternal(sound);
}

/// A loop goes at once; a one-shot is left to the sweep.
void SoundManager::RemoveSoundInternal(const SMSoundPtr& sound) {
    // Covers a sound that was discarded during its fade, or removed twice.
    if (!sound->Source()) return;
    // Looping has to go off, because IsFinished does not accept a looping source and the sweep
    // would never collect the one-shot.
    sound->SetLooped(false).Source()->Stop();
    if (std::erase(m_loopSounds, sound) > 0) sound->Discard();
}

void SoundManager::StopSound(const std::string& name) {
    SoundManager* self = Instance();
    // The handle is copied out of the list, which keeps it alive through the erase below.
    // Stripping the name lets callers pass a folder or an extension.
    const SMSoundPtr sound = self ? FindNewest(self->m_sounds, GetSoundInternalNameWithoutPath(name)) : nullptr;
    if (!sound) return;
    // Does not wait for the sweep: the source is destroyed and the place in the list is free at
    // once.
    sound->Stop().Discard();
    std::erase(self->m_sounds, sound);
}

void SoundManager::StopAllPausableSounds() {
    if (!Instance()) return;
    // Stopping a one-shot leaves m_sounds unchanged, so no copy is needed here; the sweep unlists
    // the sounds later.
    for (const SMSoundPtr& sound : Instance()->m_sounds) {
        if (sound->Source() && !sound->Source()->ignoresPause) sound->Stop();
    }
}

SMLoopSoundPtr SoundManager::StopLoopSound(const SMLoopSoundPtr& sound, bool fadeOut, float smoothTime) {
    if (sound) sound->Stop(fadeOut, smoothTime);
    return sound;
}

void SoundManager::StopLoopSound(const std::string& name) {
    // No match gives a null handle, which the other overload accepts.
    StopLoopSound(FindNewest(m_loopSounds, name), true, kLoopFadeOutSeconds);
}

void SoundManager::StopLoopSounds(const std::string& /*sceneName*/) {
    // Walks a copy, because stopping a loop that is still loading erases it from m_loopSounds on
    // the spot.
    for (const SMLoopSoundPtr& loop : std::vector(m_loopSounds)) {
        if (!loop->IsPersistent()) loop->Stop(true, kLoopFadeOutSeconds);
    }
}

void SoundManager::SetLoopSoundPersistenBetweenScenes(const SMLoopSoundPtr& loop) {
    // StopLoopSounds, which runs before a scene is unloaded, reads this flag and passes over the
    // loop.
    if (loop && loop->IsValid()) loop->SetIsPersistent(true);
}

}  // namespace PW
