// The pools against plain allocation: a per-redraw temporary list borrowed from the list pool and returned,
// and an object borrowed from an object pool, each beside the allocation it replaces.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "HeapAllocations.h"
#include "game/core/ListPool.h"
#include "game/core/ObjectPool.h"

namespace {

// Five floats, 20 bytes where a float takes four, so a filled list holds 96 x 20 = 1920 bytes.
struct BenchVertex {
    float x = 0, y = 0, z = 0, u = 0, v = 0;
};

constexpr int kVertices = 96;

// Appends without reserving or clearing, so the caller hands in an empty list. A list without
// capacity reallocates as it grows: with doubling, 96 vertices take eight allocations (1, 2, 4 up
// to 128). A list that kept its capacity takes none.
void FillVertices(std::vector<BenchVertex>& list) {
    for (int i = 0; i < kVertices; ++i)
        list.push_back(BenchVertex{static_cast<float>(i), 1, 2, 3, 4});
}

void BM_ListPoolGetRelease(benchmark::State& state) {
    // Taken after any set-up and right before the loop; kAvgIterations later divides the
    // difference by the number of passes.
    const std::int64_t before = BenchHeapAllocations();
    for (auto _ : state) {
        auto list = game::ListPool<BenchVertex>::Get();
        FillVertices(*list);
        // Keeps the compiler from dropping the fill, whose result nothing else reads.
        benchmark::DoNotOptimize(list->data());
        // Given back within the pass, so this loop has at most one list out at a time.
        game::ListPool<BenchVertex>::Release(std::move(list));
    }
    state.counters["allocations/iter"] = benchmark::Counter(
        static_cast<double>(BenchHeapAllocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ListPoolGetRelease);

void BM_ListPlainAllocation(benchmark::State& state) {
    const std::int64_t before = BenchHeapAllocations();
    for (auto _ : state) {
        // The vector object is one allocation and its growing buffer the others; both are freed at
        // the end of each pass, inside the timing.
        auto list = std::make_unique<std::vector<BenchVertex>>();
        FillVertices(*list);
        benchmark::DoNotOptimize(list->data());
    }
    state.counters["allocations/iter"] = benchmark::Counter(
        static_cast<double>(BenchHeapAllocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ListPlainAllocation);

void BM_ObjectPoolGetRelease(benchmark::State& state) {
    // Built before the first count is read, so its own construction stays out of the figure.
    game::ObjectPool<std::unique_ptr<BenchVertex>> pool(nullptr, 1);
    const std::int64_t before = BenchHeapAllocations();
    for (auto _ : state) {
        auto vertex = pool.Get();
        vertex->x += 1;
        benchmark::DoNotOptimize(vertex.get());
        pool.Release(std::move(vertex));
    }
    state.counters["allocations/iter"] = benchmark::Counter(
        static_cast<double>(BenchHeapAllocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ObjectPoolGetRelease);

void BM_ObjectPlainAllocation(benchmark::State& state) {
    const std::int64_t before = BenchHeapAllocations();
    for (auto _ : state) {
        // Allocated and freed in every pass, so the timing covers both halves of what the pool
        // replaces.
        auto vertex = std::make_unique<BenchVertex>();
        vertex->x += 1;
        benchmark::DoNotOptimize(vertex.get());
    }
    state.counters["allocations/iter"] = benchmark::Counter(
        static_cast<double>(BenchHeapAllocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ObjectPlainAllocation);

}  // namespace
