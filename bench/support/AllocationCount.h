#pragma once
// Heap allocations made by a thread, for the benchmarks that count them
// (built with support/AllocationCount.cpp): every operator new, and the big
// integers' own allocations (GMP's memory functions, set before main). A count, not
// a timing: what a steady frame allocates does not depend on the machine.
#include <cstdint>

namespace korvel::bench {

// Allocations made by the calling thread since it started.
uint64_t Allocations();

}  // namespace korvel::bench
