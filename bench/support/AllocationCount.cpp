// The counting allocator: the replaceable global operator new and delete,
// forwarding to malloc and free, and GMP's memory functions doing the same.
#include "bench/support/AllocationCount.h"

#include <gmp.h>

#include <cstdlib>
#include <new>

namespace {

// This thread's own: the save writer's thread allocates too, at times that
// depend on the machine, and the count is of what the frames do.
thread_local uint64_t allocations = 0;

void* Allocate(std::size_t size) {
  ++allocations;
  return std::malloc(size ? size : 1);
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  ++allocations;
  const std::size_t a = static_cast<std::size_t>(align);
  return std::aligned_alloc(a, (size + a - 1) / a * a);
}

void* GmpAllocate(std::size_t size) { return Allocate(size); }
void* GmpReallocate(void* old, std::size_t, std::size_t size) {
  ++allocations;
  return std::realloc(old, size);
}
void GmpFree(void* p, std::size_t) { std::free(p); }

// GMP's functions are set before main, ahead of any big integer.
const bool gmpCounted = [] {
  mp_set_memory_functions(GmpAllocate, GmpReallocate, GmpFree);
  return true;
}();

}  // namespace

namespace korvel::bench {
uint64_t Allocations() { return allocations; }
}  // namespace korvel::bench

void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) {
  if (void* p = AllocateAligned(size, align)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
  if (void* p = AllocateAligned(size, align)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
