/*
 * Small components that settle, as a scene starts, which helper objects stay.
 */
#include "framework/startup/StartupComponents.h"

#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

ENGINE_TYPE(SL::ActivateEventSystemIfNone);
ENGINE_TYPE(SceneManagerLoader);
ENGINE_TYPE(DestroyIfGameBuilded);

namespace SL {

void ActivateEventSystemIfNone::Describe(Schema<ActivateEventSystemIfNone>& schema) {
    schema.Field("evSystem", &ActivateEventSystemIfNone::evSystem);
}

void ActivateEventSystemIfNone::OnWake() {
    evSystem ? evSystem->SetActive(false) : Destroy();
}

// Its own system was switched off in OnWake, so a system found here belongs to someone else.
void ActivateEventSystemIfNone::OnStart() {
    if (evSystem) FindFirst<EventSystem>() ? GetObject().Destroy() : evSystem->SetActive(true);
}

}  // namespace SL
