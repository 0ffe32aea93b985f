#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"

class FollowBezierCurveBase;

namespace engine {
class ParticleEmitter;
class Renderer;
class TrailRenderer;
}  // namespace engine

/// A finger that shows a gesture, again and again, to a child who has been idle for a while.
class TutorialControllerBase : public engine::Component {
public:
    enum class TutorialType { move, click, followBezier };

    TutorialType tutorialType = TutorialType::move;
    /// Which of the two renderers is the finger.
    bool useSpriteRenderer = true;
    engine::Ref<engine::Renderer> fingerRenderer;
    engine::Ref<engine::Renderer> fingerVectorRenderer;
    /// These fade with a sliding finger.
    std::vector<engine::Ref<engine::Renderer>> extraRenderers;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    bool trailSetEndColorSameAsStartColor = false;

    bool showAtStart = true;
    float timeToShowTutorial = 3.0f;  ///< Idle seconds before the first run.
    float waitTimeToResetPos = 0.5f;  ///< Seconds between two runs.
    float smoothTime = 1.0f;
    float sumAlphaMultiplier = 1.2f;  ///< Alpha gained per second.
    /// The distances to its goal at which a sliding finger is gone, and fully there.
    engine::Vec2 minMaxDistForAlphaColor{0.5f, 5.0f};
    bool useCustomZ = false;
    float zValue = 0.0f;

    /// Found among the children when not set.
    engine::Ref<FollowBezierCurveBase> bezierFollower;
    engine::Ref<engine::ParticleEmitter> clickParticles;
    /// What pulses for a click; the finger when not set.
    engine::Ref<engine::Transform> clickTweenScaleTransform;
    /// What bobs for a click.
    engine::Ref<engine::Transform> clickTweenMoveTransform;

    /// Whether idle time is being counted.
    bool updating = false;
    engine::Vec3 fromPos{0.0f};
    engine::Vec3 toPos{0.0f};

    static void Describe(engine::Schema<TutorialControllerBase>& schema);

    /// The next run comes after the idle time, or with `forceNow` after `delay` seconds.
    void StartTutorial(bool forceNow = false, float delay = 0.0f);
    void StopTutorial();
    void SetFromAndToPositions(engine::Vec3 from, engine::Vec3 to);
    void SetClickPosition(engine::Vec3 clickPos) { SetFromAndToPositions(clickPos, clickPos); }

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Renderer* Finger() const { return useSpriteRenderer ? fingerRenderer : fingerVectorRenderer; }
    engine::Transform& Pulsing() const;

    void BeginClick();
    void EndClick();
    void BeginSlide();
    void UpdateSlide();
    /// Both return whether the finger has arrived.
    bool SlideToPoint();
    bool SlideAlongCurve();
    void FadeOut();
    void ApplyAlpha();
    void ClearTrail();
    engine::Routine ClearTrailLaterCR();

    float m_timer = 0.0f;
    float m_alpha = 0.0f;
    bool m_movingTutorial = false;
    bool m_reseted = false;
    engine::Vec3 m_speed{0.0f};
    float m_bezierVelocity = 0.0f;
    engine::Vec3 m_startScale{1.0f};
    float m_trailEndColorStartAlpha = 1.0f;
    engine::TweenHandle m_scaleTweener;
    engine::TweenHandle m_fadeTweener;
    engine::TweenHandle m_bobTweener;
};
