#pragma once

#include "sound/SoundManager.h"
#include "sound/SoundManagerSettings.h"

/// Plays one of the interface's shared sounds: `PlayUiSound(&SoundManagerSettings::PlayGoBackButtonSound)`.
/// Gives null when there are no sound settings.
inline SMSoundPtr PlayUiSound(SMSoundPtr (SoundManagerSettings::*play)() const) {
    const SoundManagerSettings* settings = PW::SoundManager::Settings();
    return settings ? (settings->*play)() : nullptr;
}
