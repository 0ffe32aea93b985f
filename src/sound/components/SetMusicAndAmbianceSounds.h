#pragma once

#include "engine/core/Component.h"
#include "framework/modular/Variables.h"

/// Names a scene's music and ambiance. A track that is playing already plays on.
class SetMusicAndAmbianceSounds : public engine::Component {
public:
    bool stopLastMusics = false;  ///< Silences a channel for which no track is named.
    bool isGlobalMusic = false;
    bool useMusicModularString = false;
    std::string musicClipName;
    engine::AssetRef<PW::Modular::StringVariable> musicClipVariableName;
    bool useAmbianceModularString = false;
    std::string ambianceClipName;  ///< With its extension.
    engine::AssetRef<PW::Modular::StringVariable> ambianceClipVariableName;

    static void Describe(engine::Schema<SetMusicAndAmbianceSounds>& schema);

    void SetAndPlay();
    void StopMusic();
    void StopAmbiance();

private:
    void OnStart() override;
    engine::Routine PlayWhenReadyCR();
};
