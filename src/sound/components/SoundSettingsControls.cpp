/*
 * Connects the buttons and sliders of a settings screen to the music or effects settings in
 * SoundManager. Both kinds of control pick a Channel by their soundType and work through its
 * function pointers, so the same code serves either setting. They subscribe to their widget once,
 * in OnStart, and read the setting again at each OnEnable, to pick up changes made while they were
 * hidden.
 */
#include "sound/components/SoundSettingsControls.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "sound/SoundManager.h"

using namespace engine;
using PW::SoundManager;

ENGINE_TYPE(SL::SoundUIButton);
ENGINE_TYPE(SoundUISlider);

namespace {

struct Channel {
    float (*volume)();
    void (*setVolume)(float);
    bool (*isMuted)();
    void (*setMuted)(bool);

    // Muted and turned down to zero look the same to the player, so either counts.
    bool IsSilent() const { return isMuted() || volume() <= 0.0f; }
};

constexpr Channel kMusic{SoundManager::GetMusicVolume, SoundManager::SetMusicVolume, SoundManager::GetMusicMuted,
                         SoundManager::SetMusicMuted};
constexpr Channel kEffects{SoundManager::GetSoundVolume, SoundManager::SetSoundVolume, SoundManager::GetSoundMuted,
                           SoundManager::SetSoundMuted};

const Channel& ChannelOf(SoundButtonType type) {
    return type == SoundButtonType::music ? kMusic : kEffects;
}

}  // namespace

namespace SL {

void SoundUIButton::Describe(Schema<SoundUIButton>& schema) {
    schema.Field("soundType", &SoundUIButton::soundType)
        .Field("desactivatedImage", &SoundUIButton::desactivatedImage)
        .Action("OnSoundButtonClicked", &SoundUIButton::OnSoundButtonClicked);
}

void SoundUIButton::OnWake() {
    // Inactive images are included because this one may well be hidden when the search runs.
    if (!desactivatedImage) desactivatedImage = GetInChildren<Image>(Inactive::Include);
}

void SoundUIButton::OnStart() {
    if (auto* button = Get<Button>()) button->onClick.Add(this, &SoundUIButton::OnSoundButtonClicked);
}

void SoundUIButton::OnEnable() {
    // A click flips this copy, so it is refreshed before the button can be used.
    isMuted = ChannelOf(soundType).isMuted();
    SetActive(desactivatedImage, ChannelOf(soundType).IsSilent());
}

void SoundUIButton::OnSoundButtonClicked() {
    isMuted = !isMuted;
    Log::Info("Sounds", "Setting audio muted: {}", isMuted ? "True" : "False");
    ChannelOf(soundType).setMuted(isMuted);
    // Asked after the mute is set, as the answer depends on it. Unmuting at volume 0 leaves the
    // image shown.
    SetActive(desactivatedImage, ChannelOf(soundType).IsSilent());
}

}  // namespace SL

void SoundUISlider::Describe(Schema<SoundUISlider>& schema) {
    schema.Field("soundType", &SoundUISlider::soundType)
        .Field("mutedImage", &SoundUISlider::mutedImage)
        .Action("OnValueChanged", &SoundUISlider::OnValueChanged);
}

void SoundUISlider::OnStart() {
    if (auto* slider = Get<Slider>()) slider->onValueChanged.Add(this, &SoundUISlider::OnValueChanged);
}

void SoundUISlider::OnEnable() {
    if (auto* slider = Get<Slider>()) slider->SetValue(ChannelOf(soundType).volume());
}

void SoundUISlider::OnValueChanged(float value) {
    Log::Info("Sounds", "New volume value: {}", value);
    const bool isSilent = value <= 0.0f;
    // While muted, a value of 0.5 leaves the image as it is, since moving the slider does not
    // unmute. Zero shows it in either case, and 0.5 when not muted hides it.
    if (isSilent || !ChannelOf(soundType).isMuted()) SetActive(mutedImage, isSilent);
    ChannelOf(soundType).setVolume(value);
}
