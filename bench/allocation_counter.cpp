/*
 * Replaces the program's global operator new and delete to count the allocations one thread makes
 * between Start and Stop. The forms of new reach a shared Allocate, which counts and then takes
 * memory from the C library; direct calls to malloc are not counted.
 */
#include "bench/allocation_counter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace outbreak {
namespace {

// Plain thread-locals of the executable: reaching them never allocates.
thread_local bool g_counting = false;
thread_local uint64_t g_allocations = 0;

// The request is counted before it is known to succeed. A size of 0 becomes 1, because malloc(0)
// may return null, which operator new would take for a failure.
void* Allocate(std::size_t size, std::size_t alignment) {
  if (g_counting) ++g_allocations;
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc asks in standard C:
  // 100 bytes at 64 become 163 / 64 * 64 = 128.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

}  // namespace

// Counts do not nest: a second Start drops what the first had gathered.
void AllocationCounter::Start() {
  g_allocations = 0;
  g_counting = true;
}

uint64_t AllocationCounter::Stop() {
  g_counting = false;
  return g_allocations;
}

// Counts like operator new but returns null on failure instead of throwing. The qualified name is
// needed, since a plain Allocate here would find this member.
void* AllocationCounter::Allocate(size_t size) {
  return outbreak::Allocate(size, alignof(std::max_align_t));
}

void AllocationCounter::Free(void* p) {
  std::free(p);
}

}  // namespace outbreak

// Every form of the global operator new goes through Allocate; every delete through free.
void* operator new(std::size_t size) {
  if (void* p = outbreak::Allocate(size, alignof(std::max_align_t))) return p;
  throw std::bad_alloc();
}
// Forwards to the single form, so an array counts once.
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* p = outbreak::Allocate(size, static_cast<std::size_t>(alignment))) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return operator new(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return outbreak::Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return outbreak::Allocate(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return outbreak::Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return outbreak::Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
// Memory from aligned_alloc also goes back through free, so size and alignment are not needed.
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
