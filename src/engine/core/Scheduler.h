#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

namespace engine::detail {

/// Resumes the started routines in the order they were started.
class Scheduler {
public:
    enum class Kind { Routine, Task, DelayedCall };

    struct Run {
        std::uint64_t id = 0;
        Kind kind = Kind::Routine;
        Ref<const Object> owner;
        Callback<> delayedCall;
        std::optional<Routine> routine;
        Frame* innermost = nullptr;
        Wait wait;
        int dueFrame = 0;
        double dueTime = 0.0;
        int suspendedInPass = 0;
        bool isExecuting = false;
        bool isStopped = false;
    };

    RoutineHandle Start(const Object& owner, Kind kind, Routine routine, Callback<> delayedCall = {});
    void ResumeDue(Wait::Phase phase);
    void Suspend(Frame& frame, const Wait& wait);
    void FailCurrent(const std::exception& fault);

    /// Null once it has ended.
    Run* Find(std::uint64_t id) const;
    /// The first of the owner's runs of that kind; with a `delayedCall`, only one that makes that call.
    Run* Find(const Object& owner, Kind kind, const Callback<>& delayedCall = {}) const;
    void Stop(Run& run);
    void StopAll(const Object& owner, Kind kind, const Callback<>& delayedCall = {});
    /// Frees the runs that have ended or lost their owner.
    void Sweep();
    void Clear();

private:
    static bool IsOver(const Run& run);
    bool IsDue(Run& run, Wait::Phase phase);
    void Resume(Run& run);

    std::vector<std::unique_ptr<Run>> m_runs;
    Run* m_current = nullptr;
    std::uint64_t m_lastId = 0;
    int m_pass = 0;
};

}  // namespace engine::detail
