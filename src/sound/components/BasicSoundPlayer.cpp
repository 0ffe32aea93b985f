/*
 * Offers a SoundString to action lists as calls for playing, steering and stopping. Both
 * PlaySound() and PlayLoopSound keep a loop handle in loopSound, which the later calls act on. The
 * delayed play leaves that handle alone, so its sound can't be steered or stopped from here.
 */
#include "sound/components/BasicSoundPlayer.h"

#include "engine/core/Core.h"
#include "sound/SoundManager.h"

using namespace engine;

ENGINE_TYPE(BasicSoundPlayer);

void BasicSoundPlayer::Describe(Schema<BasicSoundPlayer>& schema) {
    // PlaySound is overloaded, so the casts are needed to tell which version each action name
    // calls.
    schema.Field("source", &BasicSoundPlayer::source)
        .Action("PlaySound", static_cast<void (BasicSoundPlayer::*)()>(&BasicSoundPlayer::PlaySound))
        .Action("PlaySoundWithDelay", static_cast<void (BasicSoundPlayer::*)(float)>(&BasicSoundPlayer::PlaySound))
        .Action("PlayLoopSound", &BasicSoundPlayer::PlayLoopSound)
        .Action("SetSoundTargetVolume", &BasicSoundPlayer::SetSoundTargetVolume)
        .Action("SetSoundTargetPitch", &BasicSoundPlayer::SetSoundTargetPitch)
        .Action("StopSound", &BasicSoundPlayer::StopSound)
        .Action("FadeStopSound", &BasicSoundPlayer::FadeStopSound);
}

void BasicSoundPlayer::PlaySound() {
    // Starts at full volume with no smoothing; turning the looping off then makes it end by
    // itself.
    loopSound = source.PlayAsLoopSound(source.Volume, 1.0f, 0.0f);
    loopSound->SetLooped(false);
}

void BasicSoundPlayer::PlayLoopSound(float startSmoothTime) {
    loopSound = source.PlayAsLoopSound(0.0f, 1.0f, startSmoothTime);
    // The loop starts at volume 0, so without this target it would stay silent.
    loopSound->SetTargetVolume(source.Volume);
}

void BasicSoundPlayer::SetSoundTargetVolume(float value) {
    if (loopSound) loopSound->SetTargetVolume(value);
}

void BasicSoundPlayer::SetSoundTargetPitch(float value) {
    if (loopSound) loopSound->SetTargetPitch(value);
}

void BasicSoundPlayer::StopSound() {
    // Clears the handle as it is handed over, so later steering calls find none and do nothing.
    PW::SoundManager::StopLoopSound(std::exchange(loopSound, nullptr));
}

void BasicSoundPlayer::FadeStopSound(float fadeDuration) {
    PW::SoundManager::StopLoopSound(std::exchange(loopSound, nullptr), true, fadeDuration);
}
