#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace PW {

/// Pops a group of objects up, and puts them back as they were.
class TweenScaleUtility : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objects;
    engine::Vec3 targetScale{0.0f};
    float animationDuration = 0.0f;

    static void Describe(engine::Schema<TweenScaleUtility>& schema);

    void ScaleToZero();
    void ScaleUp();
    /// At once, to the scales that the last ScaleUp found.
    void ScaleDown();

private:
    struct StartScale {
        engine::Ref<engine::Transform> transform;
        engine::Vec3 scale;
    };

    void ScaleAll(engine::Vec3 scale, float seconds);

    std::vector<engine::TweenHandle> m_tweenerList;
    std::vector<StartScale> m_startScaleList;
};

class TweenScaleUtilityWithDelay : public TweenScaleUtility {
public:
    /// Set it to have the objects pop up from nothing in the next frame.
    bool reset = false;
    float scaleUpDelay = 1.0f;

    static void Describe(engine::Schema<TweenScaleUtilityWithDelay>& schema);

    /// Ignored while it is waiting already.
    void ScaleUpWithDelay();
    engine::Routine ScaleUpWithDelayAsync();

private:
    void OnUpdate() override;

    engine::RoutineHandle m_scaling;
};

}  // namespace PW
