/*
 * Components that turn moments of an object's life, taps and physics contacts into actions, events
 * or published references. Tap components share TapLauncher, which answers the tap and leaves the
 * effect to Launch. The contact component sends its collider and the one it met through an event
 * asset, and listeners pick out their own collider from that.
 */
#include "framework/modular/EventTriggers.h"

#include "engine/core/Core.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/modular/GameEventListeners.h"

using namespace engine;

ENGINE_TYPE(GameEventTriggerOnInstantiate);
ENGINE_TYPE(LaunchEventOnTapped);
ENGINE_TYPE(AssignModularColliderReferenceFromThis);
ENGINE_TYPE(PW::Modular::AssignModularRefFromThisTransformOnAwake);
ENGINE_TYPE(PW::Modular::LaunchGameEventListenerWithCollider2DOnTap);
ENGINE_TYPE(PW::Modular::GameEventWithCollider2DTriggerer);

void GameEventTriggerOnInstantiate::Describe(Schema<GameEventTriggerOnInstantiate>& schema) {
    schema.Field("callOnAwake", &GameEventTriggerOnInstantiate::callOnAwake)
        .Field("callOnStart", &GameEventTriggerOnInstantiate::callOnStart)
        .Field("callOnEnable", &GameEventTriggerOnInstantiate::callOnEnable)
        .Field("OnInstantiate", &GameEventTriggerOnInstantiate::OnInstantiate);
}

// The flags are independent, so with callOnAwake and callOnStart both set the actions run once at
// each moment.
void GameEventTriggerOnInstantiate::InvokeIf(bool isWanted) {
    if (isWanted) OnInstantiate.Invoke();
}

void TapLauncher::Describe(Schema<TapLauncher>& schema) {
    schema.Field("allowTouch", &TapLauncher::allowTouch)
        .Field("allowLongTouchPass", &TapLauncher::allowLongTouchPass)
        .Action("SetAllowTouch", &TapLauncher::SetAllowTouch);
}

// The tapped position plays no part. The result is the configured flag, whatever Launch did.
bool TapLauncher::OnTapOnObject(Vec3) {
    Launch();
    return allowLongTouchPass;
}

void LaunchEventOnTapped::Describe(Schema<LaunchEventOnTapped>& schema) {
    schema.Inherit<TapLauncher>().Field("Event", &LaunchEventOnTapped::Event);
}

void AssignModularColliderReferenceFromThis::Describe(Schema<AssignModularColliderReferenceFromThis>& schema) {
    schema.Field("collider2DRef", &AssignModularColliderReferenceFromThis::collider2DRef);
}

void AssignModularColliderReferenceFromThis::OnWake() {
    // An object without a collider leaves the shared variable as it was instead of clearing it.
    if (Collider* collider = Get<Collider>(); collider && collider2DRef) collider2DRef->Assign(collider);
}

namespace PW::Modular {

void AssignModularRefFromThisTransformOnAwake::Describe(Schema<AssignModularRefFromThisTransformOnAwake>& schema) {
    schema.Field("TransformRef", &AssignModularRefFromThisTransformOnAwake::TransformRef);
}

void AssignModularRefFromThisTransformOnAwake::OnWake() {
    if (TransformRef) TransformRef->Assign(&GetTransform());
}

void LaunchGameEventListenerWithCollider2DOnTap::Describe(Schema<LaunchGameEventListenerWithCollider2DOnTap>& schema) {
    schema.Inherit<TapLauncher>().Field("gameEventListener",
                                        &LaunchGameEventListenerWithCollider2DOnTap::gameEventListener);
}

void LaunchGameEventListenerWithCollider2DOnTap::Launch() {
    // A listener found on the object is kept in the field, so later taps skip the search.
    if (!gameEventListener) gameEventListener = Get<GameEventListenerWithCollider2D>();
    // Calls this one listener directly, without the event asset, so it answers even while
    // unregistered. Passing its own collider meets the comparison in its OnEventRaised; if that
    // collider is null, nothing happens. The origin is null because no other collider took part.
    if (gameEventListener) gameEventListener->OnEventRaised(nullptr, gameEventListener->collider2d);
}

void GameEventWithCollider2DTriggerer::Describe(Schema<GameEventWithCollider2DTriggerer>& schema) {
    using Self = GameEventWithCollider2DTriggerer;
    schema.Field("launchOnCollisionInstead", &Self::launchOnCollisionInstead)
        .Field("OnTriggerEnterEvent", &Self::OnTriggerEnterEvent)
        .Field("OnTriggerExitEvent", &Self::OnTriggerExitEvent);
}

void GameEventWithCollider2DTriggerer::OnStart() {
    // An existing body keeps its settings. An added one is kinematic and weightless, so the object
    // does not start to fall just because it reports contacts.
    if (!Get<Body>()) {
        Body& body = GetObject().Add<Body>();
        body.SetKinematic(true);
        body.SetGravityScale(0.0f);
    }
    // Only an added collider is made a trigger; one that is already there stays solid or not, as
    // it was set up.
    if (!Get<Collider>()) GetObject().Add<CircleCollider>().SetTrigger(true);
}

void GameEventWithCollider2DTriggerer::OnCollisionEnter(const Collision& collision) {
    Raise(OnTriggerEnterEvent.get(), collision.other, true);
}

void GameEventWithCollider2DTriggerer::OnCollisionExit(const Collision& collision) {
    Raise(OnTriggerExitEvent.get(), collision.other, true);
}

void GameEventWithCollider2DTriggerer::Raise(GameEventWithCollider2D* event, Collider& other, bool isSolid) {
    // The flag picks one kind of contact. When it is false, an overlap (isSolid false) raises the
    // event and a solid contact does not; when it is true, the reverse holds. The own collider
    // goes first as the origin, and the other second, as the one listeners compare with theirs.
    if (event && isSolid == launchOnCollisionInstead) event->Raise(Get<Collider>(), &other);
}

}  // namespace PW::Modular
