/*
 * Drives a test screen for sound. OnStart keeps the label's original text as a form and connects
 * the buttons, and OnUpdate fills the form with the current settings on each frame. The buttons
 * try different routes to a playing clip: through SoundManager, loaded by address as a clip,
 * loaded as a plain asset and then cast, from a clip assigned directly, and on an existing source.
 * The two loading routes meet in OnSoundLoaded, which plays the clip on a new object and logs its
 * state.
 */
#include "sound/tools/SoundsDebugCanvas.h"

#include "assets/AssetAddressManager.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/constants/Cam.h"
#include "sound/SoundManager.h"

using namespace engine;
using namespace PW;

ENGINE_TYPE(SoundsDebugCanvas);

namespace {

std::string Show(bool flag) {
    return flag ? "True" : "False";
}
// Three significant digits: 0.12345 shows as 0.123, and 1.0 as 1.
std::string Show(float number) {
    return fmt::format("{:.3g}", number);
}

// Takes the form by value, so the caller's copy keeps its placeholders for the next frame. Without
// a last source, the time shows as asterisks.
std::string FillIn(std::string form, const SoundSource* lastSource) {
    using Saved = SoundManagerSettings;
    const std::pair<std::string_view, std::string> values[] = {
        {"[_volumeMusic]", Show(Saved::GetMusicVolume())},
        {"[_mutedMusic]", Show(Saved::GetMusicMuted())},
        {"[_musicVolumeCorrection]", Show(Saved::GetMusicVolumeCorrection())},
        {"[_mutedAmbiance]", Show(Saved::GetAmbianceMuted())},
        {"[_ambianceVolumeCorrection]", Show(Saved::GetAmbianceVolumeCorrection())},
        {"[_mutedSound]", Show(Saved::GetSoundMuted())},
        {"[_volumeSound]", Show(Saved::GetSoundVolume())},
        {"[_soundVolumeCorrection]", Show(Saved::GetSoundVolumeCorrection())},
        {"[time]", lastSource ? Show(lastSource->PlaybackTime()) : "***"},
    };
    for (const auto& [placeholder, value] : values) {
        // Replaces every occurrence, searching from the start each time. A value must therefore
        // not contain its own placeholder, or the loop would not end.
        for (std::size_t at; (at = form.find(placeholder)) != form.npos;) form.replace(at, placeholder.size(), value);
    }
    return form;
}

// Each call makes an object of its own, placed at the main camera if there is one. The clip has to
// be assigned before Play.
SoundSource& PlayOnNewObject(const AssetRef<SoundClip>& clip) {
    auto& source = SceneObject::Create("Test sound").Add<SoundSource>();
    if (const Camera* camera = Constants::Cam::Main())
        source.GetTransform().SetPosition(camera->GetTransform().Position());
    source.clip = clip;
    source.Play();
    return source;
}

void LogValues(const SoundSource& source) {
    // A clip that is assigned but still decoding counts as "Loading", so a source can report that
    // state just after Play.
    const char* clipState = !source.clip ? "Unloaded" : source.clip->IsDecoding() ? "Loading" : "Loaded";
    Log::Info("Sounds", "Values //  Playing: {}, Volume: {}, Clip Ready: {}", Show(source.IsPlaying()), source.volume,
              clipState);
}

}  // namespace

void SoundsDebugCanvas::Describe(Schema<SoundsDebugCanvas>& schema) {
    schema.Field("text", &SoundsDebugCanvas::text)
        .Field("logsText", &SoundsDebugCanvas::logsText)
        .Field("randomSounds", &SoundsDebugCanvas::randomSounds, IsAddress)
        .Field("playSoundButton", &SoundsDebugCanvas::playSoundButton)
        .Field("playSoundOtherwise", &SoundsDebugCanvas::playSoundOtherwise)
        .Field("playSoundObject", &SoundsDebugCanvas::playSoundObject)
        .Field("regularSoundBUtton", &SoundsDebugCanvas::regularSoundBUtton)
        .Field("sourceButton", &SoundsDebugCanvas::sourceButton)
        .Field("clipRegular", &SoundsDebugCanvas::clipRegular)
        .Field("audioSource", &SoundsDebugCanvas::audioSource);
}

void SoundsDebugCanvas::OnStart() {
    if (!text) text = GetInChildren<Label>();
    // Must be read before the first update overwrites the label, as the placeholders exist nowhere
    // else.
    if (text) m_startText = text->Text();

    // Buttons the scene leaves unassigned are skipped.
    const auto wire = [this](Button* button, void (SoundsDebugCanvas::*handler)()) {
        if (button) button->onClick.Add(this, handler);
    };
    wire(playSoundButton, &SoundsDebugCanvas::OnPlaySoundClicked);
    wire(playSoundOtherwise, &SoundsDebugCanvas::OnPlaySoundOtherClicked);
    wire(playSoundObject, &SoundsDebugCanvas::OnPlayAsObjectClicked);
    wire(regularSoundBUtton, &SoundsDebugCanvas::OnRegularSoundClicked);
    wire(sourceButton, &SoundsDebugCanvas::OnSourceButtonClicked);
}

void SoundsDebugCanvas::OnUpdate() {
    const SoundManager* manager = SoundManager::Instance();
    // Until the manager exists, the label shows the raw form.
    if (manager && text) text->SetText(FillIn(m_startText, manager->LastLoadedSource()));
}

// Warns as well as answering, so callers can simply return. With one sound in the list, index 0
// passes and index 1 does not.
bool SoundsDebugCanvas::HasRandomSound(std::size_t index) const {
    if (index >= randomSounds.size()) Log::Warning("{} has no random sound number {}", Name(), index);
    return index < randomSounds.size();
}

void SoundsDebugCanvas::OnPlaySoundClicked() {
    SoundManager::PlayRandomSound(randomSounds, true);
}

// Asks for the first sound as a SoundClip, so the callback receives the clip with its type.
void SoundsDebugCanvas::OnPlaySoundOtherClicked() {
    if (!HasRandomSound(0)) return;
    AssetAddressManager::LoadAssetAsync<SoundClip>(randomSounds[0], {this, &SoundsDebugCanvas::OnSoundLoaded}, {});
}

// Asks for the second sound as a plain Asset, to try the route where the type is found out only
// after loading.
void SoundsDebugCanvas::OnPlayAsObjectClicked() {
    if (!HasRandomSound(1)) return;
    AssetAddressManager::LoadAssetAsync<Asset>(randomSounds[1], {this, &SoundsDebugCanvas::OnSoundLoadedAsObject}, {});
}

void SoundsDebugCanvas::OnRegularSoundClicked() {
    if (!clipRegular || !Constants::Cam::Main()) return Log::Warning("{} needs a clip and a camera", Name());
    PlayOnNewObject(clipRegular);
    Log::Info("Sounds", "Playing sound the traditional way {}", clipRegular->Name());
}

void SoundsDebugCanvas::OnSourceButtonClicked() {
    if (!audioSource) return;
    // Logged before Play, to show the state the click found: a second click during the sound
    // reports it as playing.
    LogValues(*audioSource);
    audioSource->Play();
}

void SoundsDebugCanvas::OnSoundLoaded(AssetRef<SoundClip> clip) {
    Log::Info("Sounds", "Operation sound succeeded!");
    const SoundSource& source = PlayOnNewObject(clip);
    Log::Info("Sounds", "Playing sound {}", clip->Name());
    LogValues(source);
}

void SoundsDebugCanvas::OnSoundLoadedAsObject(AssetRef<Asset> object) {
    // The cast gives null for an asset of another kind; then nothing is played and only the
    // message below is logged.
    if (const auto clip = std::dynamic_pointer_cast<SoundClip>(object)) return OnSoundLoaded(clip);
    Log::Info("Sounds", "ERROR: sound coult not be retrieved from type object");
}
