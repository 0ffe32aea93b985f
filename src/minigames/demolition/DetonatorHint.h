#pragma once

#include "engine/core/Component.h"

class TutorialControllerBase;

namespace SL {

class DestroyerSceneController;
class TutorialPlaceSpawnedObject;

/// Once the detonator has come, the hand that showed where the charges go points at the detonator instead, until
/// it is pressed. It teaches the first turn of a visit, as the drag hint does.
class DetonatorHint : public engine::Component {
public:
    engine::Ref<TutorialControllerBase> hint;  ///< A tap.
    // The scene's by default.
    engine::Ref<TutorialPlaceSpawnedObject> dragHint;
    engine::Ref<DestroyerSceneController> yard;

    static void Describe(engine::Schema<DetonatorHint>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool IsDragHandShown() const;
    /// Follows the detonator when it moves to the middle.
    void PointAtDetonator();

    bool m_isPressed = false;
};

}  // namespace SL
