#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Body;
}

class ConstantRotationBasic : public engine::Component {
public:
    float speed = 1.0f;  ///< Degrees per second, counter-clockwise.

    static void Describe(engine::Schema<ConstantRotationBasic>& schema);

private:
    void OnUpdate() override;
};

class SetRandomRotationAtStart : public engine::Component {
public:
    engine::Vec2 minMaxRange{0.0f, 360.0f};

    static void Describe(engine::Schema<SetRandomRotationAtStart>& schema);

private:
    void OnStart() override;
};

/// Takes one of two rotations, by whether another object is mirrored.
class RotateDependingOnTransformScale : public engine::Component {
public:
    engine::Ref<engine::Transform> transformThatScales;
    engine::Vec3 positiveScaleRotation{0.0f};
    engine::Vec3 negativeScaleRotation{0.0f};

    static void Describe(engine::Schema<RotateDependingOnTransformScale>& schema);

private:
    void OnUpdate() override;

    engine::Vec3 m_lastScale{0.0f};
};

namespace SL {

/// Eases the body on its object back whenever it has tipped beyond two angles.
class RotateRB2DBetweenAngles : public engine::Component {
public:
    float angMin = -10.0f;
    float angMax = 10.0f;

    static void Describe(engine::Schema<RotateRB2DBetweenAngles>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Body> m_body;
    float m_zVelocity = 0.0f;
};

}  // namespace SL
