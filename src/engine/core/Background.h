#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <type_traits>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "engine/core/Workers.h"

namespace engine {

/// What a job on the engine's background threads gives. A routine awaits it, and resumes once it is done:
///
///     const Job<std::string> png = Background::Run([pixels] { return pixels->EncodePng(); });
///     co_await png;
///     Files::Write(path, png.Result());
template <class T>
class Job {
public:
    explicit Job(std::shared_future<T> result) : m_result(std::move(result)) {}

    bool IsDone() const { return IsReady(m_result); }
    /// Once it is done. Asked for before a thread has begun the job, it is done on the spot.
    const T& Result() const { return m_result.get(); }

    auto operator co_await() const {
        return Until([result = m_result] { return IsReady(result); });
    }

private:
    static bool IsReady(const std::shared_future<T>& result) {
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    std::shared_future<T> m_result;
};

/// Threads for work that would hold a frame, such as decoding a picture that came from outside. A job is given all
/// that it needs by value, and touches nothing that the main thread uses but the log and the files. Jobs are given
/// from the main thread. One that has not begun when the program quits is never done; one under way then is finished.
class Background : public System {
public:
    template <class Work>
    static Job<std::invoke_result_t<Work>> Run(Work work) {
        Background& background = Service<Background>();
        Job<std::invoke_result_t<Work>> job(background.m_workers.Add(std::move(work)));
        background.m_unfinished.emplace_back([job] { return job.IsDone(); });
        return job;
    }

private:
    static constexpr int kThreadCount = 1;

    SystemOrder Order() const override { return SystemOrder::Background; }
    void OnFrameBegin() override;
    void OnQuit() override { m_workers.Stop(); }

    Workers m_workers{kThreadCount};
    std::vector<std::function<bool()>> m_unfinished;
};

}  // namespace engine
