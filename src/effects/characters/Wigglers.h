#pragma once

#include "effects/characters/RandomTimer.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace SL {

/// Something that the child can hold, and that must not wiggle meanwhile.
class IHandheld {
public:
    virtual bool IsBeingUsed() const = 0;

protected:
    ~IHandheld() = default;
};

/// Now and then wiggles one of several objects, to invite a touch.
class PingPongRotationInRandomTime : public engine::Component {
public:
    enum class AnimationType { zRotation, scale };

    bool animate = true;
    AnimationType animationType = AnimationType::zRotation;
    std::vector<engine::Ref<engine::SceneObject>> objectsToChoose;  ///< By default this object.
    engine::Vec2 randomTimerMoveRange{2.0f, 5.0f};                  ///< Seconds between wiggles.
    float rotationDestination = 15.0f;                              ///< Degrees, or a factor of scale.
    float rotationTime = 0.2f;                                      ///< Of one swing.
    int numOfRotations = 2;                                         ///< Swings; there and back is two.
    int tweenId = 949823;

    static void Describe(engine::Schema<PingPongRotationInRandomTime>& schema);

    /// Stops the wiggles of all components with this `tweenId`, and puts this one's last object back as it was.
    void CancelTweens();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Wiggle(engine::Transform& target);

    RandomTimer m_timer;
    engine::Ref<engine::Transform> m_currentTweener;
    engine::Vec3 m_startValues{0.0f};
};

}  // namespace SL

/// Now and then rocks one of its children.
class RotateChildrenEveryEachTime : public engine::Component {
public:
    bool animate = true;
    std::vector<engine::Ref<engine::Transform>> children;  ///< By default all.
    engine::Vec2 randomTimerMoveRange{2.0f, 5.0f};
    float targetRotation = 15.0f;
    float rotationTime = 0.2f;
    int loops = 2;
    engine::Ease ease = engine::Ease::InOutCirc;

    static void Describe(engine::Schema<RotateChildrenEveryEachTime>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    RandomTimer m_timer;
};
