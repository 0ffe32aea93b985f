#pragma once

#include <array>

#include "engine/core/Callback.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class DrawList;

struct PlayOptions {
    bool loop = false;
    float from = 0.0f;  ///< Seconds into the animation.
    /// Higher tracks override the channels that they have keys for.
    int track = 0;
    /// At the end of each pass of this one play; never once it has been replaced.
    Callback<> onComplete;
};

/// Plays a skeleton's animations: the part that SkeletonAnimation and SkeletonGraphic share. Playing only counts
/// time; the bones are posed when something asks for them. It can be used before its component wakes.
class SkeletonPlayer {
public:
    static constexpr int kTrackCount = 4;

    float timeScale = 1.0f;
    /// These get the animation's name, and may play another.
    Signal<const std::string&> onAnimationStart;
    /// At the end of every pass of a loop too.
    Signal<const std::string&> onAnimationComplete;

    static void Describe(Schema<SkeletonPlayer>& schema);

    /// May be null.
    const AssetRef<Skeleton>& GetSkeleton() const { return m_skeleton; }
    bool HasAnimation(std::string_view name) const { return m_skeleton && m_skeleton->FindAnimation(name); }
    std::vector<std::string> AnimationNames() const;
    /// Seconds; 0 for an unknown name.
    float AnimationLength(std::string_view name) const;

    /// Replaces what the track plays and has queued. An unknown name is logged, changes nothing and gives false.
    bool Play(std::string_view name, PlayOptions options = {});
    bool PlayLoop(std::string_view name) { return Play(name, {.loop = true}); }
    /// Plays it when the track's last animation has finished a pass; at once if that is over already.
    bool Queue(std::string_view name, PlayOptions options = {});
    bool QueueLoop(std::string_view name) { return Queue(name, {.loop = true}); }
    /// Back to the rest pose, without any event.
    void ClearTracks();

    /// Also one that has ended and holds its last pose. Empty for a clear track.
    std::string_view CurrentAnimation(int track = 0) const;
    /// Seconds into the current pass.
    float AnimationTime(int track = 0) const;
    /// False for a clear track, and once an animation that doesn't loop has ended.
    bool IsPlaying(int track = 0) const;

    const std::string& SkinName() const { return m_skinName; }
    /// Empty for the rest pictures. An unknown name is logged and changes nothing.
    void SetSkin(std::string_view name);
    /// Tints one bone's picture. False when there is no such bone.
    bool SetSlotColor(std::string_view bone, Color color);
    void ResetSlotColors() { m_slotColors.clear(); }

    /// From the bone's space to the skeleton's, as of now.
    std::optional<Affine> BonePlacement(std::string_view bone) const;

protected:
    SkeletonPlayer() = default;
    virtual ~SkeletonPlayer() = default;

    /// Starts the animation that content named, unless code has played one already.
    void Begin();
    void Advance(float seconds);
    void DrawBones(DrawList& list, const Affine& placement, Color tint) const;
    Area Reach() const { return m_skeleton ? m_skeleton->Reach() : Area(); }

private:
    struct Entry {
        const Skeleton::Animation* animation = nullptr;
        PlayOptions options;
    };
    struct Track {
        Entry current;
        std::vector<Entry> queue;
        float time = 0.0f;
        bool isPlaying = false;
        int changes = 0;  ///< Tells whether a listener has replaced what was playing.
    };

    static bool IsTrack(int index) { return index >= 0 && index < kTrackCount; }
    const Skeleton::Animation* Resolve(std::string_view name, int track) const;
    void StartEntry(Track& track, Entry entry);
    void AdvanceTrack(Track& track, float seconds);
    const std::vector<Skeleton::PlacedBone>& Pose() const;

    AssetRef<Skeleton> m_skeleton;
    std::string m_firstAnimation;
    bool m_firstLoops = true;
    std::string m_skinName;
    std::vector<Color> m_slotColors;

    std::array<Track, kTrackCount> m_tracks;
    double m_undertoneTime = 0.0;
    /// The pose that the last change of animation interrupted, and how long it still shows through.
    std::vector<BonePose> m_mixPose;
    float m_mixSecondsLeft = 0.0f;

    mutable std::vector<BonePose> m_pose;
    mutable std::vector<Skeleton::PlacedBone> m_placed;
    mutable bool m_isPoseStale = true;
};

/// The content check's rule for an animation of a skeleton on the owner's object, below it or above it:
/// `schema.Field("idleName", &Cow::idleName, &IsAnimationName)`.
bool IsAnimationName(const Object& owner, std::string_view name);

namespace detail {
template <class Owner, class Value>
const Value& FieldOf(const Object& owner, Value Owner::*field) {
    return dynamic_cast<const Owner&>(owner).*field;
}
}  // namespace detail

/// The same for the skeleton in one of the owner's fields, if that is set: `&IsAnimationOf<&Cow::skeleton>`.
template <auto kField>
bool IsAnimationOf(const Object& owner, std::string_view name) {
    const SkeletonPlayer* player = detail::FieldOf(owner, kField).Get();
    return player ? player->HasAnimation(name) : IsAnimationName(owner, name);
}

}  // namespace engine
