#pragma once

#include "engine/core/Component.h"

namespace engine {
class Asset;
class Button;
class Label;
class SoundClip;
class SoundSource;
}  // namespace engine

/// For developers: shows the live sound settings, and tries each way of playing a clip.
class SoundsDebugCanvas : public engine::Component {
public:
    /// Its text is a form with placeholders such as "[_volumeMusic]". By default the first label below.
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Label> logsText;
    std::vector<std::string> randomSounds;  ///< Global sounds, at least two.
    engine::Ref<engine::Button> playSoundButton;
    engine::Ref<engine::Button> playSoundOtherwise;
    engine::Ref<engine::Button> playSoundObject;
    engine::Ref<engine::Button> regularSoundBUtton;
    engine::Ref<engine::Button> sourceButton;
    engine::AssetRef<engine::SoundClip> clipRegular;
    engine::Ref<engine::SoundSource> audioSource;

    static void Describe(engine::Schema<SoundsDebugCanvas>& schema);

    void OnPlaySoundClicked();
    void OnPlaySoundOtherClicked();
    void OnPlayAsObjectClicked();
    void OnRegularSoundClicked();
    void OnSourceButtonClicked();

private:
    void OnStart() override;
    void OnUpdate() override;

    bool HasRandomSound(std::size_t index) const;
    void OnSoundLoaded(engine::AssetRef<engine::SoundClip> clip);
    void OnSoundLoadedAsObject(engine::AssetRef<engine::Asset> object);

    std::string m_startText;
};
