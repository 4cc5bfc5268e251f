// The two calls the game makes most often per frame: a manager's accessor once the manager is known, and a
// state machine's update on a running state.

#include <benchmark/benchmark.h>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/core/MonoSingleton.h"
#include "game/core/StateMachine.h"

namespace {

class BenchManager : public game::MonoSingleton<BenchManager> {
public:
    int counter = 0;
};

void BM_MonoSingletonInstanceKnown(benchmark::State& state) {
    eng::EngineHost host;
    eng::GameObject::Create("Manager")->AddComponent<BenchManager>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&BenchManager::Instance());
    }
}
BENCHMARK(BM_MonoSingletonInstanceKnown);

// The usual call site: reach the manager and touch it.
void BM_MonoSingletonInstanceUse(benchmark::State& state) {
    eng::EngineHost host;
    eng::GameObject::Create("Manager")->AddComponent<BenchManager>();
    for (auto _ : state) {
        ++BenchManager::Instance()->counter;
    }
    benchmark::DoNotOptimize(BenchManager::Instance()->counter);
}
BENCHMARK(BM_MonoSingletonInstanceUse);

enum class BenchState { Idle, Running };

void BM_StateMachineUpdate(benchmark::State& state) {
    game::StateMachine<BenchState> machine;
    int ticks = 0;
    machine.AddState(BenchState::Idle);
    machine.AddState(BenchState::Running, nullptr, [&ticks] { ++ticks; });
    machine.ChangeState(BenchState::Running);
    for (auto _ : state) {
        machine.Update();
    }
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_StateMachineUpdate);

}  // namespace
