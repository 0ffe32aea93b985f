#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that do jobs in the order given. Jobs that have not begun end with them.
class Workers {
public:
    explicit Workers(int threadCount);

    /// Drops the jobs that have not begun, at once, and waits for those under way to end.
    void Stop();

    /// Whoever needs the result before a worker has begun the job does it on the spot, and so never waits in line.
    template <class Job>
    auto Add(Job job) {
        auto result = std::async(std::launch::deferred, std::move(job)).share();
        Enqueue([result] { result.wait(); });
        return result;
    }

private:
    void Enqueue(std::function<void()> job);
    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_hasJobs;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::jthread> m_threads;
};

}  // namespace engine
