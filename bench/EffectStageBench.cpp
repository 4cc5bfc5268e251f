// One frame of an effect of twenty looping tracks on the effect stage (each track applies its curve to one
// target sprite), with the engine's whole frame around it. Reported as frames per second.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/effects/EffectRoot.h"
#include "game/battle/effects/EffectStage.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace {

void BM_EffectStageTwentyTracks(benchmark::State& state) {
    eng::EngineHost host;
    auto* stage = eng::GameObject::Create("stage")->AddComponent<game::EffectStage>();
    auto* actor = eng::GameObject::Create("actor")->AddComponent<game::BattleSpriteRenderer>();
    eng::GameObject* effect = eng::GameObject::Create("burst_a_x_0");
    effect->AddComponent<game::EffectRoot>();
    for (int i = 0; i < 20; ++i) {
        eng::GameObject* part = eng::GameObject::Create("part_a_x_0");
        part->transform()->SetParent(effect->transform());
        auto* track = part->AddComponent<game::EffectTrack>();
        track->settings.duration = 0.5f;
        track->settings.loop = true;
        track->settings.targetKind = 3;
        track->settings.startTime = 0.01f * static_cast<float>(i);
    }
    stage->Play(actor, nullptr, {}, effect, 0, nullptr);
    for (auto _ : state)
        host.RunFrames(1);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EffectStageTwentyTracks);

}  // namespace
