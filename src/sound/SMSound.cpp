/*
 * Each setter hands its value to the engine source through Source(), which gives null on an inert
 * handle, so such a handle changes no source. The setters return the handle itself and can be
 * chained. A loop adds targets on top: the manager calls UpdateLoopSoundClip once a frame, and
 * this moves pitch and volume towards them through the same setters. Discard ends the link to the
 * source for good unless the manager gives the handle a new one.
 */
#include "sound/SMSound.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "sound/SoundManager.h"

using namespace engine;

namespace {

// A loop this close to both targets has settled.
constexpr float kVolumeTolerance = 0.005f;
constexpr float kPitchTolerance = 0.05f;

}  // namespace

float SMSound::GetPitch() const {
    return m_source ? m_pitch : 1.0f;
}

SMSound& SMSound::SetVolume(float volume) {
    m_selfVolume = volume;
    ApplyPlayerSettings();
    return *this;
}

SMSound& SMSound::SetPitch(float pitch) {
    // The pitch is stored only when a source takes it, whereas SetVolume stores its value
    // regardless.
    if (SoundSource* source = Source()) source->pitch = m_pitch = pitch;
    return *this;
}

SMSound& SMSound::SetLooped(bool looped) {
    if (SoundSource* source = Source()) source->isLooping = looped;
    return *this;
}

SMSound& SMSound::SetPausable(bool pausable) {
    if (SoundSource* source = Source()) source->ignoresPause = !pausable;
    return *this;
}

SMSound& SMSound::Set3D(bool is3D) {
    if (SoundSource* source = Source()) source->isSpatial = is3D;
    return *this;
}

SMSound& SMSound::SetPosition(Vec3 position) {
    if (SoundSource* source = Source()) source->GetTransform().SetPosition(position);
    return *this;
}

SMSound& SMSound::AttachToObject(Transform* objectToAttach) {
    m_attach = objectToAttach;
    FollowAttachment();
    return *this;
}

SMSound& SMSound::Stop(bool fadeOut, float fadeOutTime) {
    PW::SoundManager* manager = PW::SoundManager::Instance();
    // shared_from_this needs a handle owned by a shared_ptr, as the manager's are; it throws for
    // one on the stack.
    if (manager && m_isValid) manager->Stop(shared_from_this(), fadeOut, fadeOutTime);
    return *this;
}

void SMSound::ApplyPlayerSettings() {
    SoundSource* source = Source();
    if (!source) return;
    // With a corrected player volume of 0.8 and an own volume of 0.5 the source gets 0.4, while
    // GetVolume still returns 0.5.
    source->volume = SoundManagerSettings::GetSoundVolumeCorrected() * m_selfVolume;
    source->isMuted = SoundManagerSettings::GetSoundMuted();
}

void SMSound::FollowAttachment() {
    if (m_attach) SetPosition(m_attach->Position());
}

bool SMSound::IsFinished() const {
    // A source without a clip counts as finished, and that includes a one-shot whose clip is still
    // loading.
    return m_source && (!m_source->clip || (m_source->IsStopped() && !m_source->isLooping));
}

// Leaves the handle in the manager's lists; whoever calls this takes it out.
void SMSound::Discard() {
    if (m_source) m_source->Stop();
    DestroyObject(m_source);
    m_source = nullptr;
    m_isValid = false;
}

SMLoopSound& SMLoopSound::SetTargetValues(float volume, float pitch, float smoothTime) {
    m_targetVolume = volume;
    return SetTargetPitch(pitch).SetSmoothTime(smoothTime);
}

SMLoopSound& SMLoopSound::SetTargetVolume(float volume) {
    if (IsValid()) m_targetVolume = volume;
    return *this;
}

SMLoopSound& SMLoopSound::SetTargetPitch(float pitch) {
    m_targetPitch = pitch;
    return *this;
}

SMLoopSound& SMLoopSound::SetSmoothTime(float smoothTime) {
    m_smoothTime = smoothTime;
    return *this;
}

SMLoopSound& SMLoopSound::SetIsPersistent(bool isPersistent) {
    m_isPersistent = isPersistent;
    return *this;
}

SMLoopSound& SMLoopSound::SetIsPlaying(bool isPlaying) {
    m_isPlaying = isPlaying;
    return *this;
}

void SMLoopSound::UpdateLoopSoundClip() {
    SoundSource* source = Source();
    if (!source) return;
    // Returning here also freezes the glide, which goes on from the same values after a resume.
    if (!m_isPlaying) return source->Pause();
    source->Resume();

    // Both must be close: a volume 0.003 off is within tolerance, but with a pitch 0.1 off both
    // keep moving.
    const bool hasSettled = std::abs(GetVolume() - m_targetVolume) < kVolumeTolerance &&
                            std::abs(GetPitch() - m_targetPitch) < kPitchTolerance;
    if (hasSettled) return;
    // The velocities are members because SmoothDamp carries them over from one frame to the next.
    SetPitch(SmoothDamp(GetPitch(), m_targetPitch, m_pitchVelocity, m_smoothTime, Time::Delta()));
    SetVolume(SmoothDamp(GetVolume(), m_targetVolume, m_volumeVelocity, m_smoothTime, Time::Delta()));
}
