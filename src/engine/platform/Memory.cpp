#include "engine/platform/Memory.h"

#include <cstdlib>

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

}  // namespace engine::Memory
