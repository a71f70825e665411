// Bullet, Detour and Recast allocate through functions of their own; in a program that counts
// allocations they are pointed at the counter's before anything of theirs is made, so that their
// allocations count as operator new's do. Each library frees what it allocated with the matching
// free, as it would without them.
#include <DetourAlloc.h>
#include <LinearMath/btAlignedAllocator.h>
#include <RecastAlloc.h>

#include "bench/allocation_counter.h"

namespace outbreak {
namespace {

void* BulletAllocate(size_t size) {
  return AllocationCounter::Allocate(size);
}
void* DetourAllocate(size_t size, dtAllocHint) {
  return AllocationCounter::Allocate(size);
}
void* RecastAllocate(size_t size, rcAllocHint) {
  return AllocationCounter::Allocate(size);
}
void Free(void* p) {
  AllocationCounter::Free(p);
}

const bool routed = [] {
  btAlignedAllocSetCustom(BulletAllocate, Free);
  dtAllocSetCustom(DetourAllocate, Free);
  rcAllocSetCustom(RecastAllocate, Free);
  return true;
}();

}  // namespace
}  // namespace outbreak
