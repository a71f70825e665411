#pragma once
// Counts heap allocations made on this thread while a frame runs. The program that links
// allocation_counter.cpp replaces the global operator new; everything else allocates as before.
//
//   AllocationCounter::Start();
//   engine.Frame(kFrame);
//   allocations += AllocationCounter::Stop();
#include <cstdint>

namespace outbreak {

class AllocationCounter {
 public:
  static void Start();
  // The allocations since Start; counting stops.
  static uint64_t Stop();
};

}  // namespace outbreak
