/*
 * Declares the shower tool, which adds screen-wide touch, a descent and a rise to WashShower and
 * reaches the bubbles through the minigame controller.
 */
#pragma once

#include "minigames/carwash/WashShower.h"
#include "minigames/carwash2/ScreenWideTool.h"

class LavamaticMinigameControllerV2;

/// A shower on a fixed hook, steered by any press. It comes down and goes up by itself.
class LavamaticShowerControllerV2 final : public SL::WashShower, public ScreenWideTool {
public:
    engine::Ref<engine::Transform> startPoint;  ///< The hook.
    // World height at which the shower waits between turns; OnWake already puts it there.
    float outsideYPosition = 11.0f;

    static void Describe(engine::Schema<LavamaticShowerControllerV2>& schema);

    void ResetToInitialState();
    void TweenToStartPosition();
    void SetCanUseToolTrue() { canUseTool = true; }
    void EndTool();

    void OnTouchBegan(engine::Vec3 touchPos) override;
    void OnTouchUpdated(engine::Vec3 touchPos) override;
    void OnTouchEnded(engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    const engine::Transform& Anchor() const override { return *startPoint; }

    void SetInUse(bool isInUse);
    void StopPulse();
    void WetBubbles();

    engine::Ref<LavamaticMinigameControllerV2> m_controller;
    engine::Vec3 m_startPos{0.0f};
    // Kept between touch updates, because the head is moved in the physics step.
    engine::Vec3 m_touchPos{0.0f};
    float m_timerAnimation = 0.0f;
    int m_tick = 0;
    // Changed together with the rain in SetInUse.
    bool m_movingTool = false;
};
