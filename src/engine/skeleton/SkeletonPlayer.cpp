/*
 * Plays animations on several tracks of one skeleton and caches the resulting pose. Play, Queue
 * and the end of an animation go through StartEntry, while Advance moves the clocks. These mark
 * the pose stale, and Pose rebuilds it when next asked. It layers the rest pose with its skin, the
 * undertones, the tracks in order, and finally a fading share of the pose from before the last
 * change. Event handlers may call back into the player, so state is settled before they run.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include "engine/core/Core.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// Frame times add up inexactly; without this slack a pass could end a frame late.
constexpr float kTimeSlack = 1e-4f;
/// Undertones start anywhere in this many seconds, so that a herd doesn't blink as one.
constexpr float kUndertoneSpread = 60.0f;

const Skeleton* SkeletonOf(const Object& owner) {
    // The cast throws for an owner that is not a SkeletonPlayer.
    return dynamic_cast<const SkeletonPlayer&>(owner).GetSkeleton().get();
}

bool IsOwnAnimation(const Object& owner, std::string_view name) {
    return SkeletonOf(owner) && SkeletonOf(owner)->FindAnimation(name);
}
bool IsOwnSkin(const Object& owner, std::string_view name) {
    return SkeletonOf(owner) && SkeletonOf(owner)->FindSkin(name);
}

}  // namespace

// Accepts a name that a player below or above the owner knows, including inactive ones below. An
// owner that is no SceneMember has no such names.
bool IsAnimationName(const Object& owner, std::string_view name) {
    const auto* member = dynamic_cast<const SceneMember*>(&owner);
    const auto hasIt = [name](const SkeletonPlayer* player) { return player->HasAnimation(name); };
    return member && (std::ranges::any_of(member->GetAllInChildren<SkeletonPlayer>(Inactive::Include), hasIt) ||
                      std::ranges::any_of(member->GetAllInParents<SkeletonPlayer>(), hasIt));
}

void SkeletonPlayer::Describe(Schema<SkeletonPlayer>& schema) {
    schema.Field("skeleton", &SkeletonPlayer::m_skeleton)
        .Field("animation", &SkeletonPlayer::m_firstAnimation, &IsOwnAnimation)
        .Field("loop", &SkeletonPlayer::m_firstLoops)
        .Field("skin", &SkeletonPlayer::m_skinName, &IsOwnSkin)
        .Field("timeScale", &SkeletonPlayer::timeScale)
        .Action(
            "Play", +[](SkeletonPlayer& player, std::string_view name) { player.Play(name); })
        .Action("PlayLoop", &SkeletonPlayer::PlayLoop)
        .Action("QueueLoop", &SkeletonPlayer::QueueLoop)
        .Action("SetSkin", &SkeletonPlayer::SetSkin);
}

std::vector<std::string> SkeletonPlayer::AnimationNames() const {
    return m_skeleton ? m_skeleton->AnimationNames() : std::vector<std::string>();
}

float SkeletonPlayer::AnimationLength(std::string_view name) const {
    return HasAnimation(name) ? m_skeleton->FindAnimation(name)->length : 0.0f;
}

// Play and Queue both pass through here before they index m_tracks, so a bad track number ends in
// a logged error and null.
const Skeleton::Animation* SkeletonPlayer::Resolve(std::string_view name, int track) const {
    if (HasAnimation(name) && IsTrack(track)) return m_skeleton->FindAnimation(name);
    Log::Error("Skeleton '{}' cannot play '{}' on track {}", m_skeleton ? m_skeleton->Name() : "", name, track);
    return nullptr;
}

bool SkeletonPlayer::Play(std::string_view name, PlayOptions options) {
    const Skeleton::Animation* animation = Resolve(name, options.track);
    if (!animation) return false;
    Track& track = m_tracks[options.track];
    // Emptied before the start, so that what a start handler queues is kept. The interrupted
    // animation's onComplete is not called.
    track.queue.clear();
    StartEntry(track, {animation, std::move(options)});
    return true;
}

bool SkeletonPlayer::Queue(std::string_view name, PlayOptions options) {
    const Skeleton::Animation* animation = Resolve(name, options.track);
    if (!animation) return false;
    Track& track = m_tracks[options.track];
    // A finished track holds its last frame without playing, so a new entry starts at once.
    // Entries already waiting keep their turn, even when a completion handler queues another.
    if (track.isPlaying || !track.queue.empty()) {
        track.queue.push_back({animation, std::move(options)});
    } else {
        StartEntry(track, {animation, std::move(options)});
    }
    return true;
}

void SkeletonPlayer::StartEntry(Track& track, Entry entry) {
    if (track.current.animation) {
        // Brings m_pose up to date while the old entry is still current. A mix under way is
        // included, so the new one begins at what was visible. The first animation on a track
        // starts without a mix.
        Pose();
        m_mixPose = m_pose;
        m_mixSecondsLeft = m_skeleton->MixSeconds();
    }
    track.current = std::move(entry);
    const auto& [animation, options] = track.current;
    // With a length of 2, starting from 2.5 means 0.5 for a loop and 2 otherwise.
    track.time = options.loop ? Repeat(options.from, animation->length) : Clamp(options.from, 0.0f, animation->length);
    track.isPlaying = true;
    ++track.changes;
    m_isPoseStale = true;

    // A handler may drop the skeleton that owns the name being passed, so this reference holds it
    // until the event is over.
    const AssetRef<Skeleton> keepsName = m_skeleton;
    onAnimationStart.Invoke(animation->name);
}

void SkeletonPlayer::ClearTracks() {
    // The count survives the reset and rises, which tells an AdvanceTrack in progress that its
    // entry is gone.
    for (Track& track : m_tracks) track = {.changes = track.changes + 1};
    m_mixSecondsLeft = 0.0f;
    m_isPoseStale = true;
}

std::string_view SkeletonPlayer::CurrentAnimation(int track) const {
    const Skeleton::Animation* animation = IsTrack(track) ? m_tracks[track].current.animation : nullptr;
    return animation ? animation->name : std::string_view();
}

float SkeletonPlayer::AnimationTime(int track) const {
    return IsTrack(track) ? m_tracks[track].time : 0.0f;
}

bool SkeletonPlayer::IsPlaying(int track) const {
    return IsTrack(track) && m_tracks[track].isPlaying;
}

// An unknown name leaves the old skin on. An empty one skips the lookup.
void SkeletonPlayer::SetSkin(std::string_view name) {
    if (!name.empty() && !(m_skeleton && m_skeleton->FindSkin(name))) {
        return Log::Error("Skeleton '{}' has no skin '{}'", m_skeleton ? m_skeleton->Name() : "", name);
    }
    m_skinName = name;
    m_isPoseStale = true;
}

// The pose stays valid, because DrawBones applies these colours itself.
bool SkeletonPlayer::SetSlotColor(std::string_view bone, Color color) {
    const int index = m_skeleton ? m_skeleton->FindBone(bone) : Skeleton::kNone;
    if (index == Skeleton::kNone) return false;
    m_slotColors.resize(m_skeleton->Bones().size());
    m_slotColors[index] = color;
    return true;
}

std::optional<Affine> SkeletonPlayer::BonePlacement(std::string_view bone) const {
    const int index = m_skeleton ? m_skeleton->FindBone(bone) : Skeleton::kNone;
    if (index == Skeleton::kNone) return std::nullopt;
    return Pose()[index].placement;
}

void SkeletonPlayer::Begin() {
    if (m_skeleton && !m_skeleton->Undertones().empty()) m_undertoneTime = Random::Range(0.0f, kUndertoneSpread);
    // An animation started before this call is not replaced by the first one.
    if (!m_firstAnimation.empty() && CurrentAnimation().empty()) Play(m_firstAnimation, {.loop = m_firstLoops});
}

void SkeletonPlayer::Advance(float seconds) {
    // Mixing ignores the time scale, so that a frozen skeleton still reaches its pose.
    m_mixSecondsLeft = std::max(m_mixSecondsLeft - seconds, 0.0f);
    // A negative scale counts as zero, so time never runs backwards here.
    const float scaled = seconds * std::max(timeScale, 0.0f);
    m_undertoneTime += scaled;
    m_isPoseStale = true;
    for (Track& track : m_tracks) {
        if (track.isPlaying) AdvanceTrack(track, scaled);
    }
}

// Reports at most one completion per call, even when a long step spans several passes of a loop.
void SkeletonPlayer::AdvanceTrack(Track& track, float seconds) {
    const Skeleton::Animation& animation = *track.current.animation;
    track.time += seconds;
    if (track.time + kTimeSlack < animation.length) return;

    track.isPlaying = track.current.options.loop;
    // The slack can end a pass slightly early. Without the maximum, the negative remainder would
    // wrap to almost the end of the loop. With a length of 1, a time of 1.25 goes on at 0.25.
    track.time =
        track.isPlaying ? Repeat(std::max(track.time - animation.length, 0.0f), animation.length) : animation.length;

    const AssetRef<Skeleton> keepsName = m_skeleton;
    // A handler that plays something or clears the tracks raises the count. The queue is then left
    // alone, since the handler's choice goes first.
    const int changes = track.changes;
    track.current.options.onComplete();
    onAnimationComplete.Invoke(animation.name);
    if (track.changes != changes || track.queue.empty()) return;

    // Taken out of the queue before it starts, because a start handler may change the queue. The
    // next entry begins at its own from time; time left over is not carried on.
    Entry next = std::move(track.queue.front());
    track.queue.erase(track.queue.begin());
    StartEntry(track, std::move(next));
}

// Needs a skeleton, which callers check first. The returned list is the cache itself, and a later
// rebuild overwrites it.
const std::vector<Skeleton::PlacedBone>& SkeletonPlayer::Pose() const {
    if (!std::exchange(m_isPoseStale, false)) return m_placed;

    m_skeleton->Rest(m_pose, m_skeleton->FindSkin(m_skinName));
    for (const Skeleton::Animation* undertone : m_skeleton->Undertones()) {
        undertone->Apply(static_cast<float>(std::fmod(m_undertoneTime, undertone->length)), m_pose);
    }
    // Later tracks overwrite the channels they share with earlier ones, and tracks that have
    // finished still apply their last frame.
    for (const Track& track : m_tracks) {
        if (track.current.animation) track.current.animation->Apply(track.time, m_pose);
    }
    if (m_mixSecondsLeft > 0.0f) {
        // The weight is the old pose's share and falls from 1 to 0. With a mix of 0.12 seconds, it
        // is 0.5 when 0.06 are left.
        const float weight = SmoothStep(0.0f, 1.0f, m_mixSecondsLeft / m_skeleton->MixSeconds());
        for (std::size_t i = 0; i < m_pose.size(); ++i) m_pose[i].Blend(m_mixPose[i], weight);
    }
    m_skeleton->Place(m_pose, m_placed);
    return m_placed;
}

void SkeletonPlayer::DrawBones(DrawList& list, const Affine& placement, Color tint) const {
    if (!m_skeleton) return;
    const std::vector<Skeleton::PlacedBone>& bones = Pose();
    for (const int index : m_skeleton->DrawOrder()) {
        const Skeleton::PlacedBone& bone = bones[index];
        // White leaves the product unchanged while no slot colour has been set.
        const Color color = bone.color * tint * (m_slotColors.empty() ? kWhite : m_slotColors[index]);
        if (bone.picture && color.a > 0.0f) list.DrawPicture(*bone.picture, placement * bone.placement, color);
    }
}

}  // namespace engine
