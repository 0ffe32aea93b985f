#pragma once

#include "engine/core/Component.h"

class TutorialControllerBase;

namespace SL {

class LavamaticSceneController;

/// While the shower waits for a finger, a hand sweeps over the bubbles that are still dry: the rain follows a finger
/// that moves over them. It is aimed afresh whenever the shower is let go, and gone while the shower is held.
class ShowerHint : public engine::Component {
public:
    engine::Ref<TutorialControllerBase> hint;
    /// The scene's by default.
    engine::Ref<LavamaticSceneController> sceneController;
    float firstDelay = 0.5f;  ///< Seconds from the shower's arrival to the first sweep.
    float shortestSweep = 4.0f;

    static void Describe(engine::Schema<ShowerHint>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool IsShowerWaiting() const;
    /// False when no bubble is dry.
    bool AimAtDryBubbles();

    bool m_hasShown = false;  ///< For this vehicle.
};

}  // namespace SL
