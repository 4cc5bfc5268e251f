// The per-behaviour cost of the frame loop: one frame of 10,000 behaviours' updates.
#include <benchmark/benchmark.h>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace {

class Ticker final : public eng::MonoBehaviour {
public:
    int ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

void BM_FrameOf10000Behaviours(benchmark::State& state) {
    eng::EngineConfig config;
    config.dataRoot = ".";
    eng::EngineHost host(config);
    for (int i = 0; i < 10000; ++i)
        eng::GameObject::Create("t")->AddComponent<Ticker>();
    host.RunFrame();  // Start runs once, outside the measurement
    for (auto _ : state)
        host.RunFrame();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000Behaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
