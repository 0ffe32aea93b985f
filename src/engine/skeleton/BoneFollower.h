#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

class SkeletonAnimation;

/// Keeps its object on a bone of the skeleton of its parent object. Give the object children to hang things off-centre.
class BoneFollower : public Component {
public:
    std::string bone;
    bool followsRotation = true;
    bool followsScale = true;

    static void Describe(Schema<BoneFollower>& schema);
    void OnVerify() const override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void Follow();

    Ref<SkeletonAnimation> m_skeleton;
};

}  // namespace engine
