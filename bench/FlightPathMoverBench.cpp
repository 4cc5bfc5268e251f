// One frame of a scripted flight: three rounded key curves (x, y and altitude) each with its follower, the
// mount's position and the view's heading, bank, altitude and pitch, as a cut scene runs it every frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/FlightPathMover.h"

namespace {

void BM_FlightPathMoverFrame(benchmark::State& state) {
    eng::EngineHost host;
    eng::GameObject* mount = eng::GameObject::Create("Mount");
    const auto& keys = game::EventCommands::FlightKeys();
    auto fly = [&] {
        auto mover = std::make_unique<game::FlightPathMover>(keys.at("01X"), keys.at("01Y"), &keys.at("01Z"),
                                                             0.1, 0.016f, 30.0f, mount->transform(), 0.1f);
        mover->Start();
        return mover;
    };
    std::unique_ptr<game::FlightPathMover> mover = fly();
    for (auto _ : state) {
        state.PauseTiming();
        host.RunFrame();
        if (mover->IsFinished())
            mover = fly();
        state.ResumeTiming();
        benchmark::DoNotOptimize(mover->Update());
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_FlightPathMoverFrame);
