#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace engine {
class SoundSource;
class Transform;
}  // namespace engine

namespace PW {
class SoundManager;
}

/// Steers one sound. It may be kept for as long as one likes: once the sound is gone, or if it was refused, the
/// handle is inert.
class SMSound : public std::enable_shared_from_this<SMSound> {
public:
    explicit SMSound(std::string name = {}) : m_name(std::move(name)) {}
    virtual ~SMSound() = default;

    /// Without folder and extension.
    const std::string& Name() const { return m_name; }
    int Id() const { return m_id; }
    bool IsValid() const { return m_isValid; }
    bool IsLoading() const { return m_isLoading; }
    /// Null for an inert handle.
    engine::SoundSource* Source() const { return m_isValid ? m_source.Get() : nullptr; }

    /// The sound's own volume, on top of the player's.
    float GetVolume() const { return m_selfVolume; }
    float GetPitch() const;

    SMSound& SetVolume(float volume);
    SMSound& SetPitch(float pitch);
    SMSound& SetLooped(bool looped = true);
    SMSound& SetPausable(bool pausable);
    SMSound& Set3D(bool is3D);
    SMSound& SetPosition(engine::Vec3 position);
    SMSound& AttachToObject(engine::Transform* objectToAttach);
    SMSound& Stop(bool fadeOut = false, float fadeOutTime = 0.8f);

protected:
    virtual void BeginFadeOut() {}
    virtual void SetFadeVolume(float volume) { SetVolume(volume); }

private:
    friend class PW::SoundManager;

    void ApplyPlayerSettings();
    void FollowAttachment();
    bool IsFinished() const;
    void Discard();

    std::string m_name;
    int m_id = 0;
    engine::Ref<engine::SoundSource> m_source;
    engine::Ref<engine::Transform> m_attach;
    engine::RoutineHandle m_loadingRoutine;
    float m_selfVolume = 1.0f;
    float m_pitch = 1.0f;
    bool m_isValid = false;
    bool m_isLoading = false;
};

/// A looping sound whose volume and pitch glide towards targets.
class SMLoopSound final : public SMSound {
public:
    using SMSound::SMSound;

    float GetTargetVolume() const { return m_targetVolume; }
    float GetTargetPitch() const { return m_targetPitch; }
    /// The glide's smoothing time in seconds.
    float GetSpeed() const { return m_smoothTime; }
    /// A persistent loop plays on through scene changes.
    bool IsPersistent() const { return m_isPersistent; }
    bool IsPlaying() const { return m_isPlaying; }

    SMLoopSound& SetTargetValues(float volume, float pitch, float smoothTime);
    SMLoopSound& SetTargetVolume(float volume);
    SMLoopSound& SetTargetPitch(float pitch);
    SMLoopSound& SetSmoothTime(float smoothTime);
    SMLoopSound& SetIsPersistent(bool isPersistent);
    /// False pauses the loop.
    SMLoopSound& SetIsPlaying(bool isPlaying);

    void UpdateLoopSoundClip();

private:
    void BeginFadeOut() override { m_smoothTime = 0.0f; }
    void SetFadeVolume(float volume) override { SetTargetVolume(volume).SetVolume(volume); }

    float m_targetVolume = 1.0f;
    float m_targetPitch = 1.0f;
    float m_smoothTime = 0.5f;
    float m_volumeVelocity = 0.0f;
    float m_pitchVelocity = 0.0f;
    bool m_isPersistent = false;
    bool m_isPlaying = true;
};

using SMSoundPtr = std::shared_ptr<SMSound>;
using SMLoopSoundPtr = std::shared_ptr<SMLoopSound>;
