#pragma once

#include <cstdint>

// The number of heap allocations the benchmark binary has made so far (its operator new counts them).
std::int64_t BenchHeapAllocations();
