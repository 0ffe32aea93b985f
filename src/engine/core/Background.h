#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "engine/core/Workers.h"

namespace engine {

namespace detail {

/// Whether the job behind the future is done; one that has no job is.
inline bool IsReady(const std::shared_future<void>& isDone) {
    return !isDone.valid() || isDone.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace detail

/// What a job on the engine's background threads gives, to its one taker. A routine awaits it, and then takes what
/// it made, which leaves the job with nothing:
///
///     Job<std::string> png = Background::Run([pixels] { return pixels->EncodePng(); });
///     co_await png;
///     Files::Write(path, std::move(png).Take());
template <class T>
class Job {
public:
    Job(Job&&) noexcept = default;
    Job& operator=(Job&&) noexcept = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job() = default;

    /// True too for a job that was taken from, or moved from, since it has nothing left to wait for.
    bool IsDone() const { return detail::IsReady(m_isDone); }

    /// Moves out what the job made, once it is done. Asked for before a thread has begun the job, it is done on the
    /// spot. A job that was taken from, or moved from, has nothing to give, and throws.
    T Take() && {
        const std::shared_ptr<std::optional<T>> result = std::exchange(m_result, nullptr);
        if (!result) throw std::logic_error("A job's result is taken once");
        m_isDone.get();  // Waits, or does the job here, and passes on what it threw.
        return std::move(result->value());
    }

    auto operator co_await() const {
        return Until([isDone = m_isDone] { return detail::IsReady(isDone); });
    }

private:
    friend class Background;

    Job(std::shared_future<void> isDone, std::shared_ptr<std::optional<T>> result)
        : m_isDone(std::move(isDone)), m_result(std::move(result)) {}

    std::shared_future<void> m_isDone;
    /// Filled by the thread that does the job, and read only once it is done.
    std::shared_ptr<std::optional<T>> m_result;
};

/// Threads for work that would hold a frame, such as decoding a picture that came from outside. A job is given all
/// that it needs by value, and touches nothing that the main thread uses but the log and the files. Jobs are given
/// from the main thread. One that has not begun when the program quits is never done; one under way then is finished.
class Background : public System {
public:
    template <class Work>
    static Job<std::invoke_result_t<Work>> Run(Work work) {
        using Result = std::invoke_result_t<Work>;
        auto result = std::make_shared<std::optional<Result>>();
        Background& background = Service<Background>();
        std::shared_future<void> isDone =
            background.m_workers.Add([result, work = std::move(work)]() mutable { result->emplace(work()); });
        background.m_unfinished.push_back(isDone);
        return Job<Result>(std::move(isDone), std::move(result));
    }

private:
    static constexpr int kThreadCount = 1;

    SystemOrder Order() const override { return SystemOrder::Background; }
    void OnFrameBegin() override;
    void OnQuit() override { m_workers.Stop(); }

    Workers m_workers{kThreadCount};
    std::vector<std::shared_future<void>> m_unfinished;
};

}  // namespace engine
