#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

/// Which of the player's two settings a control changes.
enum class SoundButtonType { music, sound };

namespace SL {

/// Makes the button on its object mute and unmute.
class SoundUIButton : public engine::Component {
public:
    SoundButtonType soundType = SoundButtonType::music;
    engine::Ref<engine::Image> desactivatedImage;  ///< Shown while silent; by default the first image found.
    bool isMuted = false;

    static void Describe(engine::Schema<SoundUIButton>& schema);
    void OnSoundButtonClicked();

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
};

}  // namespace SL

/// Makes the slider on its object set a volume.
class SoundUISlider : public engine::Component {
public:
    SoundButtonType soundType = SoundButtonType::music;
    engine::Ref<engine::Image> mutedImage;  ///< Shown while silent; optional.

    static void Describe(engine::Schema<SoundUISlider>& schema);
    void OnValueChanged(float value);

private:
    void OnStart() override;
    void OnEnable() override;
};
