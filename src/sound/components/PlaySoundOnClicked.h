#pragma once

#include "engine/core/Component.h"
#include "sound/SoundString.h"

/// Gives the button on its object a sound.
class PlaySoundOnClicked : public engine::Component {
public:
    SoundString soundToPlay;

    static void Describe(engine::Schema<PlaySoundOnClicked>& schema);
    void PlaySound() { soundToPlay.Play(); }

private:
    void OnStart() override;
};
