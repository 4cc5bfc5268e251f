// The touch route line: building the line and its two outline layers for a 60-point route that runs
// straight, turns and goes diagonally, and one frame of its reveal that rewrites the colour of every quad.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/field/map/RouteLineMesh.h"

namespace {

// 60 tile centres: two steps right, a diagonal up, two up, a diagonal down-right, right, down, repeated.
std::vector<eng::Vector3> WindingRoute() {
    const eng::Vector2 steps[] = {{1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1}, {1, -1}, {1, 0}, {0, -1}};
    std::vector<eng::Vector3> points{{8.0f, 8.0f, 0.0f}};
    for (std::size_t i = 0; points.size() < 60; ++i) {
        const eng::Vector2 step = steps[i % std::size(steps)];
        const eng::Vector3 last = points.back();
        points.push_back({last.x + 16.0f * step.x, last.y + 16.0f * step.y, 0.0f});
    }
    return points;
}

game::RouteLineMesh* MakeRouteLine() {
    eng::GameObject* object = eng::GameObject::Create("RouteLine");
    auto* line = object->AddComponent<game::RouteLineMesh>();
    line->meshFilter = object->AddComponent<eng::MeshFilter>();
    line->meshRenderer = object->AddComponent<eng::MeshRenderer>();
    line->materialTemplate = eng::Material::Create("Field/RouteLine");
    eng::GameObject* layers = eng::GameObject::Create("Layers");
    layers->transform()->SetParent(object->transform(), false);
    line->layerParent = layers->transform();
    line->Init(nullptr);
    return line;
}

void BM_RouteLineBuild(benchmark::State& state) {
    eng::EngineHost host;
    game::RouteLineMesh* line = MakeRouteLine();
    const std::vector<eng::Vector3> route = WindingRoute();
    for (auto _ : state) {
        line->Build(route);
        benchmark::DoNotOptimize(line->GetMainMesh()->vertices().data());
    }
    state.counters["quads"] = static_cast<double>(line->GetVertices().size() / 4);
}

void BM_RouteLineRevealFrame(benchmark::State& state) {
    eng::EngineHost host;
    game::RouteLineMesh* line = MakeRouteLine();
    line->Build(WindingRoute());
    // A frame as long as a pass and its pause: each one reveals the whole line from its start.
    const float frame = line->GetRevealDuration() + line->pauseTime;
    for (auto _ : state) {
        line->Advance(frame);
        benchmark::DoNotOptimize(line->GetMainMesh()->colors().data());
    }
    state.counters["quads"] = static_cast<double>(line->GetVertices().size() / 4);
}

}  // namespace

BENCHMARK(BM_RouteLineBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteLineRevealFrame)->Unit(benchmark::kMicrosecond);
