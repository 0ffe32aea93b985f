/*
 * Looks up a skeleton's parts and computes its poses. A pose takes three steps: Rest fills the
 * channels, animations overwrite some of them, and Place turns the result into placements, colours
 * and pictures. Poses and placed bones are both indexed by bone, whatever the drawing order.
 * MeasureReach runs the same steps over sample moments to find the bounds.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/render/Picture.h"

namespace engine {

void Skeleton::Animation::Apply(float time, std::span<BonePose> pose) const {
    // The pose needs an entry for each bone that a timeline names; Rest provides one per bone.
    for (const Timeline& timeline : timelines) timeline.Apply(time, pose[timeline.bone]);
}

int Skeleton::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(m_bones, name, &Bone::name);
    return found == m_bones.end() ? kNone : static_cast<int>(found - m_bones.begin());
}

const Skeleton::Animation* Skeleton::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(m_animations, name, &Animation::name);
    return found == m_animations.end() ? nullptr : &*found;
}

const Skeleton::Skin* Skeleton::FindSkin(std::string_view name) const {
    const auto found = m_skins.find(name);
    return found == m_skins.end() ? nullptr : &found->second;
}

std::vector<std::string> Skeleton::AnimationNames() const {
    std::vector<std::string> names;
    for (const Animation& animation : m_animations) names.push_back(animation.name);
    return names;
}

// Position, rotation and scale keep the defaults of BonePose, since Place combines them with the
// bone's own values. The skin changes only the bones it lists.
void Skeleton::Rest(std::vector<BonePose>& pose, const Skin* skin) const {
    pose.clear();
    for (const Bone& bone : m_bones) {
        const auto [r, g, b, a] = bone.color;
        pose.push_back({.red = r, .green = g, .blue = b, .alpha = a, .picture = static_cast<float>(bone.picture)});
    }
    if (!skin) return;
    for (const auto& [bone, picture] : *skin) pose[bone].picture = static_cast<float>(picture);
}

void Skeleton::Place(std::span<const BonePose> pose, std::vector<PlacedBone>& placed) const {
    const PlacedBone root;
    placed.resize(m_bones.size());
    // A parent has to be placed before its children, which read its entry from this same pass.
    for (const int index : m_parentsFirst) {
        const Bone& bone = m_bones[index];
        const BonePose& now = pose[index];
        const PlacedBone& parent = bone.parent == kNone ? root : placed[bone.parent];
        const Affine local = Affine::Pose(bone.position + Vec2(now.x, now.y), bone.rotation + now.rotation,
                                          bone.scale * Vec2(now.scaleX, now.scaleY) * now.scale);
        const int picture = static_cast<int>(now.picture);
        // Children inherit alpha but not red, green or blue. An alpha of 0.5 under a parent at 0.5
        // gives 0.25, and one of 1.4 counts as 1.
        placed[index] = {parent.placement * local,
                         {now.red, now.green, now.blue, Clamp01(now.alpha) * parent.color.a},
                         picture == kNone ? nullptr : m_pictures[picture].get()};
    }
}

void Skeleton::MeasureReach() {
    constexpr int kSamples = 16;
    std::optional<Area> reach;
    std::vector<BonePose> pose;
    std::vector<PlacedBone> placed;
    const auto measure = [&](const Skin* skin, const Animation* animation, float progress) {
        Rest(pose, skin);
        if (animation) animation->Apply(animation->length * progress, pose);
        Place(pose, placed);
        for (const PlacedBone& bone : placed) {
            if (!bone.picture || bone.color.a <= 0.0f) continue;
            const Area area = bone.placement.Enclose(bone.picture->Frame());
            // Starts from the first visible picture, so that a default area does not count towards
            // the bounds.
            reach = reach.value_or(area);
            reach->Include(area);
        }
    };

    measure(nullptr, nullptr, 0.0f);
    for (const auto& [name, skin] : m_skins) measure(&skin, nullptr, 0.0f);
    for (const Animation& animation : m_animations) {
        // Takes 17 samples, both ends included: an animation of 2 seconds is measured every 0.125
        // seconds.
        for (int i = 0; i <= kSamples; ++i) measure(nullptr, &animation, static_cast<float>(i) / kSamples);
    }
    m_reach = reach.value_or(Area());
}

}  // namespace engine
