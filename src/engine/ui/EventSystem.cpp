/*
 * Passes static questions about touches and selection on to the UiSystem service and keeps no such
 * state itself. An instance matters just for being registered there while it is enabled, so the
 * static calls need none.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Core.h"
#include "engine/ui/UiSystem.h"

ENGINE_TYPE(engine::EventSystem);

namespace engine {

void EventSystem::Describe(Schema<EventSystem>& schema) {
    schema.Field("worldLayers", &EventSystem::worldLayers);
}

std::vector<SceneObject*> EventSystem::HitsAt(Vec2 point) {
    return Service<UiSystem>().HitsAt(point);
}
SceneObject* EventSystem::HitAt(Vec2 point) {
    return Service<UiSystem>().HitAt(point);
}
bool EventSystem::HoldsFinger(int id) {
    return Service<UiSystem>().HoldsFinger(id);
}
SceneObject* EventSystem::Selected() {
    return Service<UiSystem>().Selected();
}
void EventSystem::Select(SceneObject* object) {
    Service<UiSystem>().Select(object);
}

void EventSystem::OnEnable() {
    Service<UiSystem>().Add(*this);
}
// Undoes the Add of OnEnable, so that the service does not go on using a disabled component.
void EventSystem::OnDisable() {
    Service<UiSystem>().Remove(*this);
}

}  // namespace engine
