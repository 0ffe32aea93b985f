/*
 * Plays sounds in step with a skeleton's animations while the listener is near enough. OnWake
 * subscribes to the start and complete events, and both lead to PlayStartSound, which checks the
 * distance, looks up the animation and keeps the sound it starts in m_currentSound. OnUpdate can
 * then fit that sound's volume to the distance, and OnDisable stops it. Only the latest sound is
 * held, so an earlier one gets no more volume changes.
 */
#include "sound/components/SkeletonAnimationSounds.h"

#include "engine/core/Core.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "framework/functions/Math.h"

using namespace engine;

ENGINE_TYPE(SkeletonAnimationSounds);

namespace {

/// A sound starts a little out of earshot, as the listener may be approaching.
constexpr float kEarshotMargin = 3.0f;

}  // namespace

void SkeletonAnimationSounds::SoundForAnimation::Describe(Schema<SoundForAnimation>& schema) {
    schema.Field("animationName", &SoundForAnimation::animationName, IsAnimationName)
        .Field("sound", &SoundForAnimation::sound);
}

void SkeletonAnimationSounds::Describe(Schema<SkeletonAnimationSounds>& schema) {
    using Self = SkeletonAnimationSounds;
    schema.Field("setVolumeDependingOnDistance", &Self::setVolumeDependingOnDistance)
        .Field("transformVariable", &Self::transformVariable)
        .Field("minMaxVolume", &Self::minMaxVolume)
        .Field("minMaxDistance", &Self::minMaxDistance)
        .Field("animationSounds", &Self::animationSounds);
}

void SkeletonAnimationSounds::OnWake() {
    m_skeleton = Get<SkeletonPlayer>();
    if (!m_skeleton) return Log::Error("{} has no skeleton to play sounds for", Name());
    m_skeleton->onAnimationStart.Add(this, &SkeletonAnimationSounds::PlayStartSound);
    m_skeleton->onAnimationComplete.Add(this, &SkeletonAnimationSounds::PlayLoopSound);
}

// Empty when no listener is known, which callers treat as "play nothing" or "leave the volume
// alone".
std::optional<float> SkeletonAnimationSounds::DistanceToListener() const {
    const Transform* listener = transformVariable ? transformVariable->Transform() : nullptr;
    if (!listener) return std::nullopt;
    return glm::distance(listener->Position2D(), GetTransform().Position2D());
}

void SkeletonAnimationSounds::PlayStartSound(const std::string& animationName) {
    const std::optional<float> distance = DistanceToListener();
    // With the default far distance of 30, a sound starts at up to 33 units and not beyond.
    if (!distance || *distance > minMaxDistance.y + kEarshotMargin) return;
    const auto entry = std::ranges::find(animationSounds, animationName, &SoundForAnimation::animationName);
    if (entry != animationSounds.end()) m_currentSound = entry->sound.Play();
}

// Completion alone does not mean a loop, so the sound repeats only if a track is still playing
// this animation. Returning at the first such track keeps it to one sound when several tracks play
// it.
void SkeletonAnimationSounds::PlayLoopSound(const std::string& animationName) {
    for (int track = 0; track < SkeletonPlayer::kTrackCount; ++track) {
        const bool loopsOn = m_skeleton->IsPlaying(track) && m_skeleton->CurrentAnimation(track) == animationName;
        if (loopsOn) return PlayStartSound(animationName);
    }
}

void SkeletonAnimationSounds::OnUpdate() {
    if (!setVolumeDependingOnDistance || !m_currentSound) return;
    const std::optional<float> distance = DistanceToListener();
    if (!distance) return;
    // The volume bounds go in swapped, to pair the near distance with the loudest volume and the
    // far one with the quietest. The clamp covers distances outside the range, such as the margin
    // in which sounds may already start.
    const float volume = PW::Functions::Math::TransformValueInNewRange(*distance, minMaxDistance.x, minMaxDistance.y,
                                                                       minMaxVolume.y, minMaxVolume.x);
    m_currentSound->SetVolume(Clamp(volume, minMaxVolume.x, minMaxVolume.y));
}

void SkeletonAnimationSounds::OnDisable() {
    if (m_currentSound) m_currentSound->Stop();
    m_currentSound = nullptr;
}
