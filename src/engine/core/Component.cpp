/*
 * Brings a component's waking, enabling and disabling in line with its switches, and hands its
 * routines and delayed calls to the scheduler. Reconcile compares what should hold with what was
 * last announced, and calls only the handlers that are due. They run through Call, which logs a
 * std::exception so that it does not reach the code that caused the change.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using detail::Scheduler;

// A delay of 1 and a period of 2 call at about 1, 3 and 5 seconds; a period of 0 calls once.
Routine CallLater(float delay, float period, Callback<> call) {
    co_await Seconds(delay);
    call();
    while (period > 0.0f) {
        co_await Seconds(period);
        call();
    }
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    if (m_hasWoken) Reconcile();
}

void Component::Reconcile() {
    const auto mayRun = [this] { return GetObject().IsActive() && !m_isFinished; };
    if (!m_hasWoken && mayRun()) {
        // Set before the handler runs, so that SetEnabled inside OnWake cannot wake the component
        // twice.
        m_hasWoken = true;
        Call(&Component::OnWake);
    }
    // mayRun is asked afresh, since OnWake may have deactivated the object.
    if (const bool shouldRun = m_isEnabled && mayRun(); shouldRun != m_isRunning) {
        m_isRunning = shouldRun;
        shouldRun ? Service<World>().Enlist(*this) : Service<World>().Delist(*this);
        Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
    }
    // Disabling alone does not lead here, so routines outlast it.
    if (!mayRun()) StopRoutines();
}

void Component::Call(void (Component::*handler)()) {
    try {
        (this->*handler)();
    } catch (const std::exception& fault) {
        detail::ReportFault(fault, this);
    }
}

void Component::SkipPhase(Phase phase) {
    Service<World>().Delist(*this, phase);
    m_listIndex[phase] = kNotWanted;
}

void Component::WatchTransform() {
    GetTransform().AddWatcher(*this);
}

RoutineHandle Component::Start(Routine routine) {
    if (!GetObject().IsActive()) {
        Log::Info("Routines", "No routine starts on the inactive {}", GetObject().Path());
        return {};
    }
    m_hasRoutines = true;
    return Service<Scheduler>().Start(*this, Scheduler::Kind::Routine, std::move(routine));
}

RoutineHandle Component::StartTask(Routine routine) {
    return engine::StartTask(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(m_hasRoutines, false)) Service<Scheduler>().StopAll(*this, Scheduler::Kind::Routine);
}

RoutineHandle Component::Schedule(float delay, float period, Callback<> call) {
    // The callback goes along a second time because Unschedule and IsScheduled name a delayed call
    // by it.
    return Service<Scheduler>().Start(*this, Scheduler::Kind::DelayedCall, CallLater(delay, period, call), call);
}

void Component::Unschedule(const Callback<>& call) {
    Service<Scheduler>().StopAll(*this, Scheduler::Kind::DelayedCall, call);
}

bool Component::IsScheduled(const Callback<>& call) const {
    return Service<Scheduler>().Find(*this, Scheduler::Kind::DelayedCall, call) != nullptr;
}

}  // namespace engine
