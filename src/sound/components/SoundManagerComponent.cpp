/*
 * Forwards calls from action lists to the static functions of SoundManager, and keeps no state of
 * its own.
 */
#include "sound/components/SoundManagerComponent.h"

#include "engine/core/Core.h"
#include "sound/SoundManager.h"

using namespace engine;
using PW::SoundManager;

ENGINE_TYPE(SoundManagerComponent);

void SoundManagerComponent::Describe(Schema<SoundManagerComponent>& schema) {
    using Self = SoundManagerComponent;
    // A pointer to a member function loses its default arguments, so this wrapper supplies the
    // default fromLocal and leaves the action one parameter. The plus sign turns the lambda into a
    // plain function pointer.
    const auto playSound = +[](Self& self, const SoundName& name) { self.PlaySound(name); };
    schema.Action("PlaySound", playSound)
        .Action("PlaySoundNotPausable", &Self::PlaySoundNotPausable)
        .Action("ChangeSoundVolume", &Self::ChangeSoundVolume)
        .Action("ChangeMusicVolume", &Self::ChangeMusicVolume)
        .Action("ChangeAmbianceVolume", &Self::ChangeAmbianceVolume)
        .Action("ToggleMusicMuted", &Self::ToggleMusicMuted)
        .Action("ToggleSoundMuted", &Self::ToggleSoundMuted);
}

void SoundManagerComponent::PlaySound(const std::string& name, bool fromLocal) {
    SoundManager::PlaySound(name, fromLocal);
}
void SoundManagerComponent::PlaySoundNotPausable(const std::string& name) {
    SoundManager::PlaySoundUI(name);
}
void SoundManagerComponent::ChangeSoundVolume(float volume) {
    SoundManager::SetSoundVolume(volume);
}
void SoundManagerComponent::ChangeMusicVolume(float volume) {
    SoundManager::SetMusicVolume(volume);
}
void SoundManagerComponent::ChangeAmbianceVolume(float volume) {
    SoundManager::SetAmbianceVolume(volume);
}
// Flips what the manager reports now, not a remembered value, so it stays right when another
// control has changed the setting in between.
void SoundManagerComponent::ToggleMusicMuted() {
    SoundManager::SetMusicMuted(!SoundManager::GetMusicMuted());
}
void SoundManagerComponent::ToggleSoundMuted() {
    SoundManager::SetSoundMuted(!SoundManager::GetSoundMuted());
}
