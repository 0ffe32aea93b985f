#include "engine/core/Workers.h"

#include <system_error>

namespace engine {

Workers::Workers(int threadCount) {
    try {
        for (int i = 0; i < threadCount; ++i) {
            m_threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
    } catch (const std::system_error&) {
        // The system lets the program have no more threads: those it has do the jobs, or else whoever gives one.
    }
    m_isWithoutThreads = threadCount > 0 && m_threads.empty();
}

bool Detach(std::function<void()> job) {
    try {
        std::thread(std::move(job)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void Workers::Stop() {
    {
        // Declared before the lock, so that what the dropped jobs hold goes once the lock is free.
        std::deque<std::function<void()>> notBegun;
        const std::scoped_lock lock(m_mutex);
        notBegun.swap(m_jobs);
        // All are told before any is waited for, since the others would take jobs meanwhile.
        for (std::jthread& thread : m_threads) thread.request_stop();
    }
    m_threads.clear();
}

void Workers::Enqueue(std::function<void()> job) {
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_hasJobs.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(m_mutex);
        m_hasJobs.wait(lock, stop, [this] { return !m_jobs.empty(); });
        if (stop.stop_requested()) return;
        const std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace engine
