// Clips kept loaded.

#include "assets/AssetAddressManager.h"
#include "engine/audio/SoundClip.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "sound/SoundAddress.h"
#include "sound/SoundManager.h"

using namespace engine;

namespace PW {

void SoundManager::LoadSound(const std::string& name) {
    if (Instance()) Instance()->LoadSoundInternal(name);
}

void SoundManager::LoadSounds(const Names& names) {
    for (const std::string& name : names) LoadSound(name);
}

// Waits one second, then requests the whole list of soundsAlwaysLoaded.
Routine SoundManager::LoadAllSoundsAfterTime() {
    co_await Seconds(1.0f);
    LoadSounds(soundsAlwaysLoaded);
}

Task<SoundManager::Clip> SoundManager::LoadClipAsyncfromGlobals(std::string name) {
    return Assets::LoadLater<SoundClip>("SoundManager/" + name);
}

// Requests a clip that is to stay loaded. It counts as loaded only once
// OnLoadSoundInternalFinished has recorded it, so until then neither check below will find it.
void SoundManager::LoadSoundInternal(const std::string& soundName) {
    if (soundName.empty() || std::ranges::count(m_loadedSounds, soundName) > 0) return;
    // The map is keyed by clip name, so the requested name is reduced to that form before the
    // lookup.
    if (m_preloadedClips.contains(GetSoundInternalNameWithoutPath(soundName))) {
        return Log::Info("Sounds", "Trying to load an already loaded sound!");
    }
    Log::Info("Sounds", "LOADING SOUND");
    for (const std::string& address : SoundAddress::Candidates(SoundAddress::OfEffect(soundName))) {
        AssetAddressManager::LoadAssetPersistentAsync<SoundClip>(
            address, {this, &SoundManager::OnLoadSoundInternalFinished}, {}, false);
    }
}

void SoundManager::OnLoadSoundInternalFinished(Clip clip) {
    // The map and the list of names change together. If two candidates deliver clips of the same
    // name, emplace refuses the second and the name isn't listed twice. A null clip is ignored.
    if (clip && m_preloadedClips.emplace(clip->Name(), clip).second) m_loadedSounds.push_back(clip->Name());
}

void SoundManager::UnloadSound(const std::string& name, bool /*force*/) {
    if (Instance() && IsValid()) Instance()->UnloadSoundInternal(name);
}

void SoundManager::UnloadSounds(const Names& names, bool /*force*/) {
    if (!Instance()) return;
    for (const std::string& name : names) Instance()->UnloadSoundInternal(name);
}

void SoundManager::UnloadSoundInternal(const std::string& soundName) {
    // Taking the whole entry out of the map keeps its key and clip alive for the steps below. A
    // name that isn't loaded yields an empty entry and ends the call.
    const auto entry = m_preloadedClips.extract(GetSoundInternalNameWithoutPath(soundName));
    if (!entry) return;
    std::erase(m_loadedSounds, entry.key());
    Log::Info("Sounds", "UNLOADING SOUND: {}", entry.key());
    AssetAddressManager::ReleaseAsset(entry.mapped());
}

void SoundManager::UnloadSoundsAndLoopSounds() {
    // Walks over a copy, so that m_loopSounds may change while its loops are being stopped.
    for (const SMLoopSoundPtr& loop : std::vector(m_loopSounds)) {
        if (loop->IsPersistent()) {
            Log::Warning("SOUND IS PERSISTENT. NOT DESTROYING!{}", loop->Name());
        } else {
            loop->Stop();
        }
    }
    // The copy is needed: UnloadSoundInternal erases from m_loadedSounds, which would otherwise be
    // the very list that UnloadSounds is walking through.
    UnloadSounds(Names(m_loadedSounds));
}

}  // namespace PW
