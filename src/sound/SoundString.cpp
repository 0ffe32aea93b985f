/*
 * Turns a sound chosen in content into calls to SoundManager. Reading accepts a map of fields or a
 * bare name, then verifies the constant. Each way of playing resolves the name afresh through
 * Address, so a variable's value counts as it is at that moment.
 */
#include "sound/SoundString.h"

#include "engine/content/Assets.h"
#include "engine/core/Core.h"
#include "sound/SoundAddress.h"
#include "sound/SoundManager.h"

using namespace engine;
using PW::SoundManager;

namespace {

// Checks the name exactly as written, whereas IsSoundName adds the ogg ending first.
bool IsEffectAsWritten(const Object&, std::string_view name) {
    return Assets::Exists(PW::SoundAddress::OfEffect(std::string(name)));
}

}  // namespace

void SoundString::Describe(Schema<SoundString>& schema) {
    schema.Field("IsGlobalSound", &SoundString::IsGlobalSound)
        .Field("UseConstant", &SoundString::UseConstant)
        .Field("ConstantValue", &SoundString::ConstantValue)
        .Field("Volume", &SoundString::Volume)
        .Field("Variable", &SoundString::Variable);
}

void ReadValue(SoundString& sound, const Node& node, Reader& reader) {
    if (node.IsMap()) {
        TypeOf<SoundString>().ReadFields(&sound, node, reader);
    } else {
        ReadValue(sound.ConstantValue, node, reader);
    }
    // Must come after the fields are read, because IsGlobalSound decides the rule: a global name
    // has to be an address, any other an existing effect. A bare name leaves IsGlobalSound as it
    // was, which is false by default.
    reader.Verify(node.IsMap() ? node["ConstantValue"] : node, sound.IsGlobalSound ? &IsAddress : &IsEffectAsWritten);
}

std::string SoundString::Address() const {
    // The constant also serves as the fallback when a variable is wanted but none is set.
    return UseConstant || !Variable ? ConstantValue : Variable->RuntimeValue();
}

bool SoundString::IsValid() const {
    // A name of blanks alone counts as none: "  " is invalid, " a" is valid. This doesn't check
    // that the sound exists.
    return Address().find_first_not_of(" \t\n\r\f\v") != std::string::npos;
}

std::string SoundString::LogText() const {
    return Variable ? Variable->Name() + " " + Address() : Address();
}

SMSoundPtr SoundString::Play() const {
    Log::Info("Sounds", "Playing Sound String: {}", LogText());
    SMSoundPtr sound = SoundManager::PlaySound(Address(), IsGlobalSound, m_forceToOgg);
    // The volume goes on the returned handle, after the sound was requested.
    sound->SetVolume(Volume);
    return sound;
}

void SoundString::Play(float delay) const {
    Log::Info("Sounds", "Playing Sound String (delayed): {}", LogText());
    // A delay of zero or less takes the direct way, and so does apply Volume.
    if (delay <= 0.0f) return PlayImmediate();
    SoundManager::PlaySoundWithDelay(Address(), delay, true, IsGlobalSound, m_forceToOgg);
}

SMLoopSoundPtr SoundString::PlayAsLoopSound(float startVolume, float startPitch, float startSmoothTime,
                                            bool pausable) const {
    return SoundManager::PlayLoopSound(Address(), startVolume, startPitch, startSmoothTime, pausable, m_forceToOgg);
}
