/*
 * Starts the music and ambiance named for a scene once the sound manager exists. OnStart launches
 * a routine that waits for the manager, then SetAndPlay picks one name for each channel and hands
 * it to SoundManager. A channel without a name is left alone, or stopped if stopLastMusics is set.
 * SetAndPlay and the two stops are also actions, and called that way they run at once, without the
 * wait.
 */
#include "sound/components/SetMusicAndAmbianceSounds.h"

#include "engine/content/Assets.h"
#include "engine/core/Core.h"
#include "sound/SoundAddress.h"
#include "sound/SoundManager.h"

using namespace engine;
using namespace PW;

ENGINE_TYPE(SetMusicAndAmbianceSounds);

namespace {

// An upper bound on the wait: at 60 frames per second, 200 frames are about 3.3 seconds, after
// which SetAndPlay runs regardless.
constexpr int kMaxFramesToWait = 200;

// Global music is looked up by the name as given, any other by its track address. The cast relies
// on this check being attached to fields of SetMusicAndAmbianceSounds only.
bool IsMusicName(const Object& owner, std::string_view name) {
    if (static_cast<const SetMusicAndAmbianceSounds&>(owner).isGlobalMusic) return Assets::Exists(name);
    return Assets::Exists(SoundAddress::OfTrack(SoundAddress::WithDefaultOgg(std::string(name))));
}

bool IsAmbianceName(const Object&, std::string_view name) {
    return std::ranges::any_of(SoundAddress::Candidates(SoundAddress::OfTrack(std::string(name))), Assets::Exists);
}

// The variable wins only if it is switched on, assigned and not empty at this moment; otherwise
// the constant is used, which may itself be empty.
std::string ChooseName(bool usesVariable, const AssetRef<Modular::StringVariable>& variable,
                       const std::string& constant) {
    return usesVariable && variable && !variable->RuntimeValue().empty() ? variable->RuntimeValue() : constant;
}

}  // namespace

void SetMusicAndAmbianceSounds::Describe(Schema<SetMusicAndAmbianceSounds>& schema) {
    using Self = SetMusicAndAmbianceSounds;
    schema.Field("stopLastMusics", &Self::stopLastMusics)
        .Field("isGlobalMusic", &Self::isGlobalMusic)
        .Field("useMusicModularString", &Self::useMusicModularString)
        .Field("musicClipName", &Self::musicClipName, IsMusicName)
        .Field("musicClipVariableName", &Self::musicClipVariableName)
        .Field("useAmbianceModularString", &Self::useAmbianceModularString)
        .Field("ambianceClipName", &Self::ambianceClipName, IsAmbianceName)
        .Field("ambianceClipVariableName", &Self::ambianceClipVariableName)
        .Action("SetAndPlay", &Self::SetAndPlay)
        .Action("StopMusic", &Self::StopMusic)
        .Action("StopAmbiance", &Self::StopAmbiance);
}

void SetMusicAndAmbianceSounds::OnStart() {
    StartTask(PlayWhenReadyCR());
}

Routine SetMusicAndAmbianceSounds::PlayWhenReadyCR() {
    for (int frame = 0; frame < kMaxFramesToWait && !SoundManager::Instance(); ++frame) co_await NextFrame();
    SetAndPlay();
}

void SetMusicAndAmbianceSounds::SetAndPlay() {
    const std::string music = ChooseName(useMusicModularString, musicClipVariableName, musicClipName);
    if (!music.empty()) {
        SoundManager::PlayMusic(music, isGlobalMusic);
    } else if (stopLastMusics) {
        StopMusic();
    }

    // Decided apart from the music: with music named, no ambiance and stopLastMusics set, the
    // music plays and the ambiance stops.
    const std::string ambiance = ChooseName(useAmbianceModularString, ambianceClipVariableName, ambianceClipName);
    if (!ambiance.empty()) {
        SoundManager::PlayAmbiance(ambiance);
    } else if (stopLastMusics) {
        StopAmbiance();
    }
}

void SetMusicAndAmbianceSounds::StopMusic() {
    SoundManager::StopMusic();
}
void SetMusicAndAmbianceSounds::StopAmbiance() {
    SoundManager::StopAmbiance();
}
