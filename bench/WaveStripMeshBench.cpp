// One wave update of the default strip of a screen picture (256 rows, 1028 vertices): the phase runs on and
// the rows are rebuilt along the sine into a fresh vertex array. Reported as updates per second and heap
// allocations per update.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "HeapAllocations.h"
#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/battle/effects/WaveStripMesh.h"

namespace {

void BM_WaveStripMeshUpdate(benchmark::State& state) {
    eng::EngineHost host;
    auto* strip = eng::GameObject::Create("strip")->AddComponent<game::WaveStripMesh>();
    strip->Build();
    strip->SetWaveParameters(0.05f, 4.0f, 0.5f, 2.0f);
    host.RunFrames(1);
    const std::int64_t allocationsBefore = BenchHeapAllocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(strip->Animate());
    const std::int64_t allocated = BenchHeapAllocations() - allocationsBefore;
    state.counters["updates_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations_per_update"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WaveStripMeshUpdate);

}  // namespace
