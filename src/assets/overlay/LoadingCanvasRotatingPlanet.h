#pragma once

#include "assets/overlay/LoadingCanvasBase.h"
#include "engine/math/Vector.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

/// Grumo drives round a little planet, on a sky that opens from the middle of the screen.
/// A play while playing and a stop while stopped are ignored.
class LoadingCanvasRotatingPlanet : public LoadingCanvasBase {
public:
    /// The value of the background's material that reveals it, from 0 to 1.
    static constexpr char kMaskValue[] = "_MaskValue";

    engine::Ref<engine::Image> backgroundImage;
    /// Holds all but the background.
    engine::Ref<engine::Transform> graphicsParent;
    engine::Ref<engine::Transform> planetRt;
    engine::Ref<engine::UiRect> grumoRt;
    std::vector<engine::Ref<engine::Transform>> wheels;

    static void Describe(engine::Schema<LoadingCanvasRotatingPlanet>& schema);

    engine::Routine PlayLoadingCanvas() override { return PlayCR(0.0f, fadeTimeUnit); }
    engine::Routine PlayLoadingCanvasWithoutFadeIn() override { return PlayCR(1.0f, 0.0f); }
    engine::Routine StopLoadingCanvas() override;
    void PlayAnimationTweens();

private:
    void OnWake() override;
    engine::Routine PlayCR(float startMask, float revealTime);
    engine::Routine ExitCR();
    void SetMask(float value);
    void TweenMask(float value, float seconds, float delay);
    void ReturnToRest();

    engine::RoutineHandle m_exit;
    engine::Vec2 m_grumoAnchoredPosStart{0.0f};
    float m_mask = 0.0f;
    bool m_playing = false;
};
