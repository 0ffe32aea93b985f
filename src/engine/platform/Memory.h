#pragma once

/// Keeps the process small on devices where the allocator would otherwise hold on to what was freed.
namespace engine::Memory {

/// Left to itself, the allocator sees pictures come and go and starts to hoard blocks of their size.
void StopHoardingBigBlocks();
/// Gives the free parts of the heap back to the system. It takes milliseconds, so do it between scenes.
void ReturnFreePages();

}  // namespace engine::Memory
