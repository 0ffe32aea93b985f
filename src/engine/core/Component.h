#pragma once

#include <array>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneMember.h"

namespace engine {

template <class T>
class Schema;
class Collider;
struct Collision;
struct Collision3D;

/// One behaviour of a scene object. Override the handlers it needs; the others cost nothing.
class Component : public SceneMember {
public:
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled and on an active object: true between OnEnable and OnDisable.
    bool IsRunning() const { return m_isRunning; }
    bool HasWoken() const { return m_hasWoken; }

    /// Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed, and
    /// is not started on an inactive one. Disabling the component does not stop it.
    RoutineHandle Start(Routine routine);
    /// Like Start, but goes on while the object is inactive.
    RoutineHandle StartTask(Routine routine);
    void StopRoutines();

    /// Calls a method or lambda later, also while the object is inactive: `After(0.3f, &Tool::Stow)`.
    template <class Function>
    RoutineHandle After(float seconds, Function function) {
        return Schedule(seconds, 0.0f, Bind(std::move(function)));
    }
    template <class Function>
    RoutineHandle Every(float firstDelay, float period, Function function) {
        return Schedule(firstDelay, period, Bind(std::move(function)));
    }
    template <class Method>
    void CancelCalls(Method method) {
        Unschedule(Bind(method));
    }
    void CancelCalls() { Unschedule({}); }
    template <class Method>
    bool IsCallPending(Method method) {
        return IsScheduled(Bind(method));
    }

    /// Among components that wake together, lower orders go first. The engine's own are negative, so that a
    /// game component finds bodies and renderers ready.
    virtual int WakeOrder() const { return 0; }

    // Physics notices. They come after the step, to disabled components too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnCollisionEnter3D(const Collision3D&) {}

    /// For the content check: log an error for whatever the loaded fields get wrong. The component is not awake.
    virtual void OnVerify() const {}

protected:
    /// Once, when the object is first active, even if the component is disabled. All fields are set by then.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first update or physics step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    /// The object or one above it got another parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}
    /// After WatchTransform: the world pose changed for the first time since it was last read. Only take note.
    virtual void OnTransformChanged() {}
    void WatchTransform();

private:
    friend class SceneObject;
    friend class Transform;
    friend class World;
    enum Phase { kPhysicsStep, kUpdate, kLateUpdate, kPhaseCount };
    static constexpr int kUnlisted = -1;
    static constexpr int kNotWanted = -2;

    // Reaching one of these shows that it is not overridden, and the loop stops calling it.
    virtual void OnPhysicsStep() { SkipPhase(kPhysicsStep); }
    virtual void OnUpdate() { SkipPhase(kUpdate); }
    virtual void OnLateUpdate() { SkipPhase(kLateUpdate); }
    void SkipPhase(Phase phase);

    /// Calls whichever of wake, enable and disable bring the component in line with its switches.
    void Reconcile();
    void Call(void (Component::*handler)());

    template <class Self, class Result>
    Callback<> Bind(Result (Self::*method)()) {
        return {static_cast<Self*>(this), method};
    }
    Callback<> Bind(std::function<void()> function) { return {this, std::move(function)}; }
    RoutineHandle Schedule(float delay, float period, Callback<> call);
    void Unschedule(const Callback<>& call);
    bool IsScheduled(const Callback<>& call) const;

    std::array<int, kPhaseCount> m_listIndex{kUnlisted, kUnlisted, kUnlisted};
    bool m_isEnabled = true;
    bool m_hasWoken = false;
    bool m_hasStarted = false;
    bool m_isRunning = false;
    bool m_hasRoutines = false;
    bool m_isFinished = false;
};

}  // namespace engine
