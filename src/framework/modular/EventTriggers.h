#pragma once

#include "engine/content/ActionList.h"
#include "engine/core/Component.h"
#include "framework/modular/GameEvent.h"
#include "framework/modular/Variables.h"
#include "ui/touch/TouchInterfaces.h"

/// Runs its actions at the chosen moments of its own life.
class GameEventTriggerOnInstantiate : public engine::Component {
public:
    bool callOnAwake = false;
    bool callOnStart = false;
    bool callOnEnable = false;
    engine::ActionList<> OnInstantiate;

    static void Describe(engine::Schema<GameEventTriggerOnInstantiate>& schema);

private:
    void OnWake() override { InvokeIf(callOnAwake); }
    void OnEnable() override { InvokeIf(callOnEnable); }
    void OnStart() override { InvokeIf(callOnStart); }
    void InvokeIf(bool isWanted);
};

/// What the components that answer a tap on their collider share.
class TapLauncher : public engine::Component, public PW::Interfaces::ITouchTapOnObject {
public:
    bool allowTouch = true;
    bool allowLongTouchPass = true;

    static void Describe(engine::Schema<TapLauncher>& schema);

    bool OnTapOnObject(engine::Vec3 worldPos) final;
    bool AllowTouch() const final { return allowTouch; }
    void SetAllowTouch(bool isAllowed) final { allowTouch = isAllowed; }

private:
    virtual void Launch() = 0;
};

class LaunchEventOnTapped : public TapLauncher {
public:
    engine::ActionList<> Event;

    static void Describe(engine::Schema<LaunchEventOnTapped>& schema);

private:
    void Launch() override { Event.Invoke(); }
};

/// Publishes its object's collider when it wakes.
class AssignModularColliderReferenceFromThis : public engine::Component {
public:
    engine::AssetRef<PW::Modular::Collider2DRefVariable> collider2DRef;

    static void Describe(engine::Schema<AssignModularColliderReferenceFromThis>& schema);

private:
    void OnWake() override;
};

namespace PW::Modular {

class AssignModularRefFromThisTransformOnAwake : public engine::Component {
public:
    engine::AssetRef<TransformRefVariable> TransformRef;

    static void Describe(engine::Schema<AssignModularRefFromThisTransformOnAwake>& schema);

private:
    void OnWake() override;
};

/// Lets a tap stand in for the contact that a listener waits for.
class LaunchGameEventListenerWithCollider2DOnTap : public TapLauncher {
public:
    /// By default its object's.
    engine::Ref<GameEventListenerWithCollider2D> gameEventListener;

    static void Describe(engine::Schema<LaunchGameEventListenerWithCollider2DOnTap>& schema);

private:
    void Launch() override;
};

/// Raises an event for the listener of each collider it meets or leaves. It adds the body and trigger it lacks.
class GameEventWithCollider2DTriggerer : public engine::Component {
public:
    /// Solid contacts count, and overlaps do not.
    bool launchOnCollisionInstead = false;
    engine::AssetRef<GameEventWithCollider2D> OnTriggerEnterEvent;
    engine::AssetRef<GameEventWithCollider2D> OnTriggerExitEvent;

    static void Describe(engine::Schema<GameEventWithCollider2DTriggerer>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override { Raise(OnTriggerEnterEvent.get(), other, false); }
    void OnTriggerExit(engine::Collider& other) override { Raise(OnTriggerExitEvent.get(), other, false); }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void Raise(GameEventWithCollider2D* event, engine::Collider& other, bool isSolid);
};

}  // namespace PW::Modular
