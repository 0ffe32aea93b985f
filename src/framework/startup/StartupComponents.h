#pragma once

#include "framework/Singleton.h"

namespace SL {

/// Keeps its scene's event system only when no other is active, as when the scene runs without the managers'.
class ActivateEventSystemIfNone : public engine::Component {
public:
    engine::Ref<engine::SceneObject> evSystem;

    static void Describe(engine::Schema<ActivateEventSystemIfNone>& schema);

private:
    void OnWake() override;
    void OnStart() override;
};

}  // namespace SL

/// Marks a scene that expects the managers' scene beside it. That one is always loaded first, so it only goes away.
class SceneManagerLoader : public Singleton<SceneManagerLoader> {
    void OnAwake() override { GetObject().Destroy(); }
};

/// For objects that only help whoever lays out a scene.
class DestroyIfGameBuilded : public engine::Component {
    void OnWake() override { GetObject().Destroy(); }
};
