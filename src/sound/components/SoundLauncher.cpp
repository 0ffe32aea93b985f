/*
 * Registers by name the launcher's sound and pitch, as fields, and its play, pitch and volume
 * calls, as actions for a list.
 */
#include "sound/components/SoundLauncher.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(SoundLauncher);

void SoundLauncher::Describe(Schema<SoundLauncher>& schema) {
    schema.Field("sound", &SoundLauncher::sound)
        .Field("pitch", &SoundLauncher::pitch)
        .Action("PlayOnce", &SoundLauncher::PlayOnce)
        .Action("SetPitch", &SoundLauncher::SetPitch)
        .Action("SetVolume", &SoundLauncher::SetVolume);
}
