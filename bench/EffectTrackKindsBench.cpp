// The effect players at work: one frame of a twenty-track effect whose tracks take the player kinds in turn
// (each run starts at another kind, so that the three runs together use every one of the 49 kinds at least
// once), with the engine's whole frame around it, as frames per second; and the cost of making one track,
// which builds a player object of each of the 49 kinds. The tracks play on one sprite with a carried object
// (the object movers' and the camera-offset player's), with the battle's cameras and popup in place.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectRoot.h"
#include "game/battle/effects/EffectStage.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/data/rules/ShakeController.h"
#include "game/field/actors/CameraManager.h"

namespace {

constexpr int kKindTracks = 20;

// The kinds' classes stay registered for the benchmark's run only.
struct RegisteredKinds {
    RegisteredKinds() { game::EffectPlayerKinds::RegisterPlayers(); }
    ~RegisteredKinds() {
        for (std::int32_t kind = 0; kind < game::EffectTrack::kKindCount; ++kind)
            game::EffectTrack::RegisterPlayer(kind, nullptr);
    }
};

void BM_EffectTwentyTracksOfTheKinds(benchmark::State& state) {
    eng::EngineHost host;
    const RegisteredKinds kinds;
    auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    for (int i = 0; i < 10; ++i)
        cameras->cameras.emplace_back(
            eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
    eng::GameObject::Create("Popup")->AddComponent<game::ShakeController>()->Initialize();
    auto* stage = eng::GameObject::Create("stage")->AddComponent<game::EffectStage>();
    auto* actor = eng::GameObject::Create("actor")->AddComponent<game::BattleSpriteRenderer>();
    // One overlay of each kind, as a unit's view prefab gives its body, and its quad.
    for (auto& list : actor->overlayTextures)
        list = {eng::Ref<eng::Texture2D>(eng::Texture2D::Create(64, 64))};
    actor->BuildQuad(32, 40);
    eng::GameObject* carried = eng::GameObject::Create("carried_a4");
    eng::GameObject* effect = eng::GameObject::Create("kinds_a4");
    effect->AddComponent<game::EffectRoot>();
    const auto first = static_cast<std::int32_t>(state.range(0));
    for (int i = 0; i < kKindTracks; ++i) {
        eng::GameObject* part = eng::GameObject::Create("part_a4");
        part->transform()->SetParent(effect->transform());
        auto* track = part->AddComponent<game::EffectTrack>();
        track->kind = (first + i) % game::EffectTrack::kKindCount;
        track->settings.duration = 0.5f;
        track->settings.loop = true;
        track->settings.targetKind = 3;
        track->settings.targetObject = carried;
        track->settings.offsetObject = carried;
        track->settings.startTime = 0.01f * static_cast<float>(i);
    }
    stage->Play(actor, nullptr, {actor}, effect, 0, nullptr);
    for (auto _ : state)
        host.RunFrames(1);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EffectTwentyTracksOfTheKinds)->Arg(0)->Arg(20)->Arg(40);

void BM_EffectTrackInstantiation(benchmark::State& state) {
    eng::EngineHost host;
    const RegisteredKinds kinds;
    eng::GameObject* holder = eng::GameObject::Create("holder");
    for (auto _ : state) {
        auto* track = holder->AddComponent<game::EffectTrack>();
        benchmark::DoNotOptimize(track);
        state.PauseTiming();
        eng::Object::DestroyImmediate(track);
        state.ResumeTiming();
    }
    state.counters["tracks_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EffectTrackInstantiation);

}  // namespace
