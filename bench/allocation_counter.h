#pragma once
// Counts heap allocations made on this thread while a frame runs. The program that links
// allocation_counter.cpp replaces the global operator new; one that also links
// library_allocations.cpp counts Bullet's, Detour's and Recast's own allocations too.
//
//   AllocationCounter::Start();
//   engine.Frame(kFrame);
//   allocations += AllocationCounter::Stop();
#include <cstddef>
#include <cstdint>

namespace outbreak {

class AllocationCounter {
 public:
  static void Start();
  // The allocations since Start; counting stops.
  static uint64_t Stop();
  // malloc, counted while counting; what it gives back goes to Free.
  static void* Allocate(size_t size);
  static void Free(void* p);
};

}  // namespace outbreak
