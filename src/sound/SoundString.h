/*
 * Declares a small value type that components hold as a field to let content pick their sound. The
 * name comes from the constant or from a shared variable, and the play methods pass it to
 * SoundManager as a one-shot, a delayed one-shot or a loop. The one-shot and the loop return a
 * handle for steering; the delayed play returns none.
 */
#pragma once

#include "framework/modular/Variables.h"
#include "sound/SMSound.h"

namespace engine {
class Node;
class Reader;
template <class T>
class Schema;
}  // namespace engine

/// A sound that content chooses: a name, or a shared variable that holds one. Content may write just the name.
class SoundString {
public:
    bool IsGlobalSound = false;
    // Wins over Variable even when one is set.
    bool UseConstant = true;
    std::string ConstantValue;
    float Volume = 1.0f;  ///< Not for delayed plays and loops.
    engine::AssetRef<PW::Modular::StringVariable> Variable;

    SoundString() = default;
    explicit SoundString(bool useConstant) : UseConstant(useConstant) {}
    explicit SoundString(std::string value, bool isGlobalSound = false)
        : IsGlobalSound(isGlobalSound), ConstantValue(std::move(value)) {}
    // Needed for string literals: without it SoundString("Bell") would pick the bool constructor,
    // as a pointer converts to bool more readily than to std::string, and the text would be lost.
    explicit SoundString(const char* value, bool isGlobalSound = false)
        : SoundString(std::string(value), isGlobalSound) {}
    // Switches UseConstant off, or the variable would be ignored.
    explicit SoundString(engine::AssetRef<PW::Modular::StringVariable> variableSoundName)
        : UseConstant(false), Variable(std::move(variableSoundName)) {}

    static void Describe(engine::Schema<SoundString>& schema);

    std::string Address() const;
    /// Whether it names anything.
    bool IsValid() const;
    bool ForceToOgg() const { return m_forceToOgg; }
    void SetForceToOgg(bool replaceToOGG) { m_forceToOgg = replaceToOGG; }

    SMSoundPtr Play() const;
    void Play(float delay) const;
    void PlayImmediate() const { Play(); }
    SMLoopSoundPtr PlayAsLoopSound(float startVolume = 0.0f, float startPitch = 1.0f, float startSmoothTime = 0.5f,
                                   bool pausable = true) const;

private:
    std::string LogText() const;

    // Not among the described fields, so only code can set it, through SetForceToOgg.
    bool m_forceToOgg = false;
};

void ReadValue(SoundString& sound, const engine::Node& node, engine::Reader& reader);
