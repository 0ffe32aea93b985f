/*
 * Runs coroutines in step with the frame. Start executes a routine up to its first wait; Suspend
 * then records in the current run what it waits for, and ResumeDue continues it in the matching
 * phase once that is due. While a coroutine executes, m_current tells which run a suspension or an
 * exception belongs to. Stopped runs stay in the list until Sweep erases them, so indices and Run
 * pointers hold during a pass.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"

namespace engine {
namespace detail {
namespace {

/// Keeps a wait of a whole number of frames from running one frame over through rounding.
constexpr double kTimeSlack = 1e-5;

double TimeFor(const Wait& wait) {
    return wait.isRealTime ? Service<Clock>().unscaledNow : Service<Clock>().now;
}

}  // namespace

RoutineHandle Scheduler::Start(const Object& owner, Kind kind, Routine routine, Callback<> delayedCall) {
    // Held by pointer, so this reference survives when the routine starts others and the list
    // grows.
    Run& run = *m_runs.emplace_back(std::make_unique<Run>());
    run.id = ++m_lastId;
    run.kind = kind;
    run.owner = &owner;
    run.delayedCall = std::move(delayedCall);
    run.innermost = &run.routine.emplace(std::move(routine)).Frame();
    Resume(run);
    return RoutineHandle(run.id);
}

void Scheduler::ResumeDue(Wait::Phase phase) {
    // A run that suspends during this pass carries its number and is not resumed again before the
    // next one. That also covers runs started meanwhile, which the index loop still reaches at the
    // end of the list.
    ++m_pass;
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        if (Run& run = *m_runs[i]; IsDue(run, phase)) Resume(run);
    }
}

bool Scheduler::IsOver(const Run& run) {
    if (run.isStopped || !run.owner) return true;
    // The innermost frame is only updated at the next suspension, so during execution it may name
    // one that has already finished. The chain must not be walked then.
    if (run.isExecuting) return false;
    // One dead object anywhere along the chain of awaiting routines ends the whole run.
    for (const Frame* frame = run.innermost; frame; frame = frame->caller) {
        if (!frame->self.IsAlive()) return true;
    }
    return false;
}

bool Scheduler::IsDue(Run& run, Wait::Phase phase) {
    const Wait& wait = run.wait;
    if (wait.phase != phase || run.suspendedInPass == m_pass || IsOver(run)) return false;
    // Frame and time must both be reached. With a due time of 1.0, a clock at 0.999995 already
    // counts, as the slack brings it to 1.000005.
    if (Service<Clock>().frame < run.dueFrame || TimeFor(wait) + kTimeSlack < run.dueTime) return false;
    try {
        // The condition is arbitrary code and may stop this very run, hence the second look at the
        // flag.
        return !wait.isOver || (wait.isOver(wait.condition) && !run.isStopped);
    } catch (const std::exception& fault) {
        ReportFault(fault, run.owner);
        Stop(run);
        return false;
    }
}

void Scheduler::Resume(Run& run) {
    // Resumes nest when a routine starts another, so the outer run is put back afterwards.
    Run* const outer = std::exchange(m_current, &run);
    run.isExecuting = true;
    run.innermost->handle.resume();
    run.isExecuting = false;
    m_current = outer;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a run loses its routine only once stopped.
    if (run.isStopped || run.routine->Frame().handle.done()) Stop(run);
}

void Scheduler::Suspend(Frame& frame, const Wait& wait) {
    Run& run = *m_current;
    run.innermost = &frame;
    run.wait = wait;
    run.dueFrame = Service<Clock>().frame + wait.frames;
    run.dueTime = TimeFor(wait) + wait.seconds;
    run.suspendedInPass = m_pass;
}

void Scheduler::FailCurrent(const std::exception& fault) {
    ReportFault(fault, m_current->owner);
    m_current->isStopped = true;
}

Scheduler::Run* Scheduler::Find(std::uint64_t id) const {
    // Ids only count up and runs are appended, so the list stays sorted for a binary search.
    const auto found = std::ranges::lower_bound(m_runs, id, {}, &Run::id);
    return found != m_runs.end() && (*found)->id == id && !IsOver(**found) ? found->get() : nullptr;
}

Scheduler::Run* Scheduler::Find(const Object& owner, Kind kind, const Callback<>& delayedCall) const {
    for (const auto& run : m_runs) {
        const bool matches = run->owner == &owner && run->kind == kind && !run->isStopped;
        if (matches && (!delayedCall || run->delayedCall == delayedCall)) return run.get();
    }
    return nullptr;
}

void Scheduler::Stop(Run& run) {
    run.isStopped = true;
    // A coroutine cannot be destroyed while it executes. Only the flag is set then, and Resume
    // calls Stop again once control is back.
    if (!run.isExecuting) run.routine.reset();
}

// Stop sets the flag that Find skips, so each turn finds another run and the loop ends.
void Scheduler::StopAll(const Object& owner, Kind kind, const Callback<>& delayedCall) {
    while (Run* run = Find(owner, kind, delayedCall)) Stop(*run);
}

void Scheduler::Sweep() {
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        if (IsOver(*m_runs[i])) Stop(*m_runs[i]);
    }
    std::erase_if(m_runs, [](const auto& run) { return !run->routine; });
}

void Scheduler::Clear() {
    // All are flagged before any is freed, so destructors that run in Sweep see every one of these
    // runs as ended.
    for (const auto& run : m_runs) run->isStopped = true;
    Sweep();
}

void Frame::Suspend(const Wait& wait) {
    Service<Scheduler>().Suspend(*this, wait);
}

void Frame::unhandled_exception() {
    caller = nullptr;  // The routines that await this one end with it.
    try {
        throw;
    } catch (const std::exception& fault) {
        Service<Scheduler>().FailCurrent(fault);
    }
}

}  // namespace detail

using detail::Scheduler;

bool RoutineHandle::IsRunning() const {
    return Service<Scheduler>().Find(m_id) != nullptr;
}

void RoutineHandle::Stop() const {
    if (Scheduler::Run* run = Service<Scheduler>().Find(m_id)) Service<Scheduler>().Stop(*run);
}

RoutineHandle StartTask(const Object& owner, Routine routine) {
    return Service<Scheduler>().Start(owner, Scheduler::Kind::Task, std::move(routine));
}

}  // namespace engine
