/*
 * Listener components that join an event asset when enabled and run their response when it is
 * raised. The plain one answers every raise, the collider one only raises that name its collider,
 * and the sound one only raises whose arguments have the expected types. Listeners with
 * unregisterAfterPlaying set leave the event after a response.
 */
#include "framework/modular/GameEventListeners.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace PW::Modular {
namespace {

// Gives null both for an index past the end and for a value of another type. Nothing is converted:
// an int does not pass for a float.
template <class T>
const T* ArgumentAt(std::span<const EventArgument> list, std::size_t index) {
    return index < list.size() ? std::get_if<T>(&list[index]) : nullptr;
}

}  // namespace

void GameEventListener::Describe(Schema<GameEventListener>& schema) {
    DescribeListener(schema)
        .Field("RegisterOnEnabled", &GameEventListener::RegisterOnEnabled)
        .Field("unregisterOnDisable", &GameEventListener::unregisterOnDisable)
        .Field("unregisterAfterPlaying", &GameEventListener::unregisterAfterPlaying)
        .Field("Response", &GameEventListener::Response);
}

void GameEventListener::OnEnable() {
    if (RegisterOnEnabled) Register();
}

void GameEventListener::OnDisable() {
    if (unregisterOnDisable) Unregister();
}

void GameEventListener::OnEventRaised() {
    Response.Invoke();
    // The raise in progress walks a copy of the list, so leaving it here does not make it skip the
    // next listener.
    if (unregisterAfterPlaying) Unregister();
}

void GameEventListenerWithCollider2D::Describe(Schema<GameEventListenerWithCollider2D>& schema) {
    using Self = GameEventListenerWithCollider2D;
    DescribeListener(schema)
        .Field("RegisterOnEnabled", &Self::RegisterOnEnabled)
        .Field("collider2d", &Self::collider2d)
        .Field("setColliderToIsTrigger", &Self::setColliderToIsTrigger)
        .Field("Response", &Self::Response);
}

void GameEventListenerWithCollider2D::OnEnable() {
    // A collider set in the field wins over the object's own.
    if (!collider2d) collider2d = Get<Collider>();
    // Without a collider no raise could match, so the listener does not register at all.
    if (!collider2d) return;
    if (setColliderToIsTrigger) collider2d->SetTrigger(true);
    if (RegisterOnEnabled) Register();
}

void GameEventListenerWithCollider2D::OnEventRaised(Collider* originCol, Collider* thisCol) {
    // The event calls each registered listener, and this comparison singles out the one that was
    // met. The null check keeps a listener without a collider from matching a raise that names
    // none.
    if (collider2d && collider2d == thisCol) ForceRaise(originCol, thisCol);
}

void GameEventParameterizableListener::Describe(Schema<GameEventParameterizableListener>& schema) {
    DescribeListener(schema)
        .Field("registerOnEnabled", &GameEventParameterizableListener::registerOnEnabled)
        .Field("unregisterAfterPlaying", &GameEventParameterizableListener::unregisterAfterPlaying);
}

void GameEventParameterizableListener::OnEnable() {
    if (registerOnEnabled) Register();
}

void PlayLoopSoundEventListener::Describe(Schema<PlayLoopSoundEventListener>& schema) {
    schema.Inherit<GameEventParameterizableListener>().Field("Response", &PlayLoopSoundEventListener::Response);
}

void PlayLoopSoundEventListener::OnEventRaised(std::span<const EventArgument> list) {
    const auto* sound = ArgumentAt<std::string>(list, 0);
    const auto* value = ArgumentAt<float>(list, 1);
    const auto* isOn = ArgumentAt<bool>(list, 2);
    // The order is fixed, as in a text, 0.5f, true; arguments after the third are ignored. A list
    // that does not fit returns here, so it neither runs the response nor unregisters the
    // listener.
    if (!sound || !value || !isOn) return Log::Error("The listener on {} expects a text, a float and a flag", Name());
    Response.Invoke({*sound, *value, *isOn});
    if (unregisterAfterPlaying) Unregister();
}

}  // namespace PW::Modular

ENGINE_TYPE(PW::Modular::GameEventListener);
ENGINE_TYPE(PW::Modular::GameEventListenerWithCollider2D);
ENGINE_TYPE(PW::Modular::PlayLoopSoundEventListener);
