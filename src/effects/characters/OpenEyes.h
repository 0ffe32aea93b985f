#pragma once

#include "engine/core/Component.h"

/// A sleeper who looks up for a moment.
class OpenEyes : public engine::Component {
public:
    engine::Ref<engine::SceneObject> openedEyes;
    engine::Ref<engine::SceneObject> closedEyes;
    float timeToReclose = 1.0f;  ///< Seconds from the last Open.

    static void Describe(engine::Schema<OpenEyes>& schema);
    void Open();

private:
    void OnStart() override { Show(false); }
    engine::Routine PeekCR();
    void Show(bool areOpen);

    engine::RoutineHandle m_peek;
};
