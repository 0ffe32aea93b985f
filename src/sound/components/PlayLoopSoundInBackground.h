#pragma once

#include "engine/core/Component.h"
#include "sound/SoundString.h"

/// A loop that fades in when its object starts and out when it is destroyed.
class PlayLoopSoundInBackground : public engine::Component {
public:
    SoundString loopSound;
    float volume = 1.0f;
    float pitch = 1.0f;
    float smoothTime = 0.5f;

    static void Describe(engine::Schema<PlayLoopSoundInBackground>& schema);

private:
    void OnStart() override;
    void OnDestroy() override;

    SMLoopSoundPtr m_smLoopSound;
};
