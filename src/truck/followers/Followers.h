#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

// Components that keep their object with something that moves.

/// Follows the main camera on the axes that are not blocked.
class PositionSameAsCamera final : public engine::Component {
public:
    bool blockXPosition = false;
    bool blockYPosition = false;
    bool blockZPosition = true;

    static void Describe(engine::Schema<PositionSameAsCamera>& schema);

private:
    void OnLateUpdate() override;
};

namespace SL {

class PositionSameAsTransformSL final : public engine::Component {
public:
    engine::Ref<engine::Transform> target;

    static void Describe(engine::Schema<PositionSameAsTransformSL>& schema);

private:
    void OnUpdate() override;
};

/// Floats at an offset from its target, and stays where it is without one.
class FollowTargetSL final : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vec3 offset{0.0f, 7.5f, 0.0f};
    bool noParent = false;

    static void Describe(engine::Schema<FollowTargetSL>& schema);
    void SetTarget(engine::Transform* newTarget) { target = newTarget; }

private:
    void OnEnable() override;
    void OnLateUpdate() override;
};

/// Floats at an offset from its target, and is destroyed with it.
class FollowTheTargetSL final : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vec3 offset{0.0f, 7.5f, 0.0f};
    bool parentNull = true;
    bool rotateWithCar = false;

    static void Describe(engine::Schema<FollowTheTargetSL>& schema);

private:
    void OnEnable() override;
    void OnLateUpdate() override;
};

/// Stays under one of the listed touches while that is free.
class PositionEqualFinger final : public engine::Component {
public:
    int index = 0;
    bool placeOutsideIfNoTouch = true;

    static void Describe(engine::Schema<PositionEqualFinger>& schema);

private:
    void OnPhysicsStep() override;
};

}  // namespace SL
