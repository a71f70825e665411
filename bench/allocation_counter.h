#pragma once
// Counts every heap allocation of the benchmark program that links allocation_counter.cpp, which
// replaces the global operator new.
#include <cstdint>

namespace outbreak {

int64_t HeapAllocations();

}  // namespace outbreak
