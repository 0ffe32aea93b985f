#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace SL {

class GeneratePNJ;

/// Keeps its object, a target for the camera, midway between the truck and the companion.
class SetPositionBetweenPlayerAndPNJ : public engine::Component {
public:
    /// On the other side of the truck, the companion does not draw the object along the road.
    enum class CamMoveConstraints { None, OnlyIfPNJBehindCar, OnlyIfPNJFrontCar };

    engine::Ref<GeneratePNJ> pnjGenerator;
    CamMoveConstraints camConstraints = CamMoveConstraints::None;
    float smoothTime = 0.1f;

    static void Describe(engine::Schema<SetPositionBetweenPlayerAndPNJ>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::SceneObject> m_pnjCar;
    engine::Vec3 m_velocity{0.0f};
};

}  // namespace SL
