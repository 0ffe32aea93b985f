#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// A few threads that do jobs in the order given, as many of them as the system lets the program have. Jobs that have
/// not begun end with them.
class Workers {
public:
    explicit Workers(int threadCount);

    /// Drops the jobs that have not begun, at once, and waits for those under way to end.
    void Stop();

    /// Whoever needs the result before a worker has begun the job does it on the spot, and so never waits in line.
    /// Without a thread, as where the system lets the program have none, the job is done before this returns.
    template <class Job>
    auto Add(Job job) {
        auto result = std::async(std::launch::deferred, std::move(job)).share();
        m_isWithoutThreads ? result.wait() : Enqueue([result] { result.wait(); });
        return result;
    }

private:
    void Enqueue(std::function<void()> job);
    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_hasJobs;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::jthread> m_threads;
    bool m_isWithoutThreads = false;
};

/// Starts the job on a thread of its own that nothing waits for. False, and the job is dropped, where the system lets
/// the program have no more threads.
bool Detach(std::function<void()> job);

/// Does a copy of the job on a thread of its own, as `std::async` does, or on the spot, before it returns, where the
/// system lets the program have no more threads.
template <class Job>
std::future<std::invoke_result_t<Job&>> RunAside(const Job& job) {
    try {
        return std::async(std::launch::async, job);
    } catch (const std::system_error&) {
        std::future<std::invoke_result_t<Job&>> done = std::async(std::launch::deferred, job);
        done.wait();
        return done;
    }
}

}  // namespace engine
