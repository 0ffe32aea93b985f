/*
 * Starts a loop with its object and fades it out at the end, using smoothTime both ways.
 */
#include "sound/components/PlayLoopSoundInBackground.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(PlayLoopSoundInBackground);

void PlayLoopSoundInBackground::Describe(Schema<PlayLoopSoundInBackground>& schema) {
    schema.Field("loopSound", &PlayLoopSoundInBackground::loopSound)
        .Field("volume", &PlayLoopSoundInBackground::volume)
        .Field("pitch", &PlayLoopSoundInBackground::pitch)
        .Field("smoothTime", &PlayLoopSoundInBackground::smoothTime);
}

void PlayLoopSoundInBackground::OnStart() {
    m_smLoopSound = loopSound.PlayAsLoopSound();
    // PlayAsLoopSound begins at volume 0, so the loop becomes audible only through these targets.
    m_smLoopSound->SetTargetValues(volume, pitch, smoothTime);
}

void PlayLoopSoundInBackground::OnDestroy() {
    // The handle is still null if the object goes before OnStart has run.
    if (m_smLoopSound) m_smLoopSound->Stop(true, smoothTime);
}
