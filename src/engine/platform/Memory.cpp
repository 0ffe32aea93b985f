#include "engine/platform/Memory.h"

#include <cstdlib>
#include <stop_token>
#include <system_error>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::Memory {

void StopHoardingBigBlocks() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMegabyte / 2);
    mallopt(M_TRIM_THRESHOLD, 4 * kMegabyte);
#endif
}

void ReturnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

PageReturner::PageReturner(std::chrono::milliseconds interval) {
    try {
        m_thread = std::jthread([this, interval](std::stop_token stop) {
            std::unique_lock lock(m_mutex);
            while (!m_wake.wait_for(lock, stop, interval, [&stop] { return stop.stop_requested(); })) ReturnFreePages();
        });
    } catch (const std::system_error&) {
        // Where the system lets the program have no more threads, the pages go back between scenes alone.
    }
}

}  // namespace engine::Memory
