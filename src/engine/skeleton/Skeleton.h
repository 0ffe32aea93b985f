#pragma once

#include <map>
#include <span>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/math/Affine.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

class Picture;

/// A `.skeleton` file: a cut-out puppet and its animations, as docs/content/skeletons.md describes them.
class Skeleton final : public Asset {
public:
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;
        Vec2 position{0.0f};
        float rotation = 0.0f;
        Vec2 scale{1.0f};
        Color color;
        int picture = kNone;
        int order = 0;
    };

    struct Animation {
        std::string name;
        float length = 1.0f;
        std::vector<Timeline> timelines;

        /// Overwrites the channels that it has keys for.
        void Apply(float time, std::span<BonePose> pose) const;
    };

    /// From bone to picture.
    using Skin = std::map<int, int>;

    /// A bone of a finished pose, in the skeleton's space.
    struct PlacedBone {
        Affine placement;
        Color color;
        const Picture* picture = nullptr;
    };

    const std::vector<Bone>& Bones() const { return m_bones; }
    /// kNone or null for an unknown name.
    int FindBone(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    /// In the file's order.
    std::vector<std::string> AnimationNames() const;

    /// The animations that loop underneath whatever plays.
    const std::vector<const Animation*>& Undertones() const { return m_undertones; }
    float MixSeconds() const { return m_mixSeconds; }
    /// Indices of the bones, from back to front.
    const std::vector<int>& DrawOrder() const { return m_drawOrder; }
    /// Around every pose it can take.
    const Area& Reach() const { return m_reach; }

    void Rest(std::vector<BonePose>& pose, const Skin* skin) const;
    void Place(std::span<const BonePose> pose, std::vector<PlacedBone>& placed) const;

private:
    friend class SkeletonReader;

    void MeasureReach();

    std::vector<Bone> m_bones;
    std::vector<int> m_parentsFirst;
    std::vector<int> m_drawOrder;
    std::vector<AssetRef<Picture>> m_pictures;
    std::vector<Animation> m_animations;
    std::vector<const Animation*> m_undertones;
    std::map<std::string, Skin, std::less<>> m_skins;
    float m_mixSeconds = 0.12f;
    Area m_reach;
};

}  // namespace engine
