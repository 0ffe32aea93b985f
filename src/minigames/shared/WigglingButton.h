#pragma once

#include "effects/characters/RandomTimer.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "truck/touch/IInteractable.h"

namespace engine {
class Button;
}

namespace SL {

class TutorialPlaceSpawnedObject;

/// A button in a minigame's world. It wiggles now and then to catch the eye, and swells under the finger.
class WigglingButton : public engine::Component, public Interfaces::IInteractable {
public:
    float scaleTime = 0.2f;
    float sumScale = 0.5f;  ///< Added to the scale while it is held.
    /// A press stops all else that wiggles in the scene.
    bool endPingPongMovements = false;

    engine::Vec2 randomTimerMoveRange{2.0f, 5.0f};  ///< Seconds between wiggles.
    float rotationDestination = 15.0f;
    float rotationTime = 0.2f;  ///< Of one swing.
    int numOfRotations = 5;     ///< Round trips.

    // By default, the scene's. Both may be missing.
    engine::Ref<TutorialPlaceSpawnedObject> dragAndDropTutorial;
    engine::Ref<engine::Button> goBackButton;

    static void Describe(engine::Schema<WigglingButton>& schema);

    /// Shrinks back, and then leaves the size to the screen scaler again.
    void SetToOriginalScale(engine::Ease ease = engine::Ease::Linear);
    void EnableScaler();

protected:
    void OnStart() override;
    void OnUpdate() override;

    static bool IsBehindOverlay();
    void Swell(engine::Ease ease = engine::Ease::Linear);
    /// Whether its collider is the frontmost one under its finger.
    bool IsFingerOnIt() const;
    /// Slides the back button to that anchored x, where it works or doesn't.
    void SlideBackButton(float x, bool isUsable);
    /// Stops the drag hint, and with `endPingPongMovements` the wiggling objects.
    void CalmScene();

    bool m_isSelected = false;  ///< A finger holds it, so that it keeps still.

private:
    engine::Vec3 m_originalScale{1.0f};
    RandomTimer m_timer;
};

}  // namespace SL
