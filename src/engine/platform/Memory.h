#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

/// Keeps the process small on devices where the allocator would otherwise hold on to what was freed.
namespace engine::Memory {

/// Left to itself, the allocator sees pictures come and go and starts to hoard blocks of their size.
void StopHoardingBigBlocks();
/// Gives the free parts of the heap back to the system. It takes milliseconds, so do it between scenes.
void ReturnFreePages();

/// Returns free pages every `interval`, on a thread of its own, for as long as it lives. What a scene frees as it
/// plays lies mostly in the middle of the heap, which the allocator keeps, so without this the game would stay as big
/// as the scene's busiest moment until the next scene.
class PageReturner {
public:
    explicit PageReturner(std::chrono::milliseconds interval);

private:
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::jthread m_thread;
};

}  // namespace engine::Memory
