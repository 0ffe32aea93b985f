#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace SL {

/// Shows a drag: a picture fades in, glides to its target and fades out, over and over.
class TutorialPlaceSpawnedObject : public engine::Component {
public:
    /// Clearing it lets the running cycle finish.
    bool animate = false;
    float animationTime = 1.0f;
    float delay = 0.25f;
    float alphaTime = 0.2f;
    engine::Ref<engine::SceneObject> objectToMove;
    engine::Ref<engine::Transform> endPos;
    engine::Vec3 startPos{0.0f};  ///< Where the picture was at the start.

    static void Describe(engine::Schema<TutorialPlaceSpawnedObject>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine CycleCR();

    engine::RoutineHandle m_cycle;
};

}  // namespace SL
