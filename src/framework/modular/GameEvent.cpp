/*
 * Delivers raised events to registered listeners. The plain event calls them from the front of its
 * list, the other two from the back. Both walk a copy and look in the live list before each call,
 * since a response may change it.
 */
#include "framework/modular/GameEvent.h"

#include "engine/core/Core.h"
#include "framework/modular/GameEventListeners.h"

using namespace engine;

namespace PW::Modular {

void GameEvent::Describe(Schema<GameEvent>& schema) {
    schema.Action("Raise", &GameEvent::Raise).Action("RemoveAllListeners", &GameEvent::RemoveAllListeners);
}

void GameEvent::Raise() {
    // Listeners that register during the raise go to the front of the live list, not into the copy
    // being walked.
    const bool wasRaising = std::exchange(m_registersInFront, true);
    for (GameEventListener* listener : std::vector(m_listeners)) {
        if (!listener) {
            Log::Error("listener is null");
        } else if (Holds(listener)) {
            listener->OnEventRaised();
        }
    }
    // A nested raise restores true here, because the outer one is still running.
    m_registersInFront = wasRaising;
}

void GameEventWithCollider2D::Raise(Collider* originCollider, Collider* listenerCollider) {
    RaiseNewestFirst(originCollider, listenerCollider);
}

void GameEventParameterizable::Raise(std::span<const EventArgument> list) {
    RaiseNewestFirst(list);
}

}  // namespace PW::Modular

ENGINE_TYPE(PW::Modular::GameEvent);
ENGINE_TYPE(PW::Modular::GameEventWithCollider2D);
ENGINE_TYPE(PW::Modular::GameEventParameterizable);
