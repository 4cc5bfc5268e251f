// The map layer renderer's work per frame while the camera scrolls diagonally across a generated 256 x 256
// map with four tile layers (an animated tile every 13th cell): the camera move (a shift of the window root,
// and at each tile crossing the window's tile indices rewritten and handed to the four layers), then the
// frame's tile animation. Reported as frames per second.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/field/render/MapLayerRenderer.h"

namespace {

constexpr int kMapLayerRendererMapTiles = 256;

std::shared_ptr<game::MapTileGrid> MapLayerRendererBuildMap() {
    auto grid = std::make_shared<game::MapTileGrid>();
    auto still = std::make_shared<std::vector<game::TileFrame>>();
    auto frames = std::make_shared<std::vector<game::TileFrame>>();
    for (int i = 0; i < 4; ++i) {
        game::TileFrame frame;
        frame.tileid = 100 + i;
        frame.duration = 150;
        frames->push_back(frame);
    }
    for (const char* name : {"ground", "middle", "upper", "top"}) {
        game::MapLayerRecord record;
        record.name = name;
        std::vector<std::shared_ptr<game::TileAnimation>> tiles;
        tiles.reserve(kMapLayerRendererMapTiles * kMapLayerRendererMapTiles);
        for (int i = 0; i < kMapLayerRendererMapTiles * kMapLayerRendererMapTiles; ++i) {
            const bool animated = i % 13 == 0;
            auto tile = std::make_shared<game::TileAnimation>(1 + i % 97, animated ? frames : still);
            tiles.push_back(tile);
        }
        grid->layers.emplace_back(record, std::move(tiles), nullptr, "", "");
    }
    return grid;
}

void BM_MapLayerRendererScrollFrame(benchmark::State& state) {
    eng::EngineHost host;
    auto* renderer = eng::GameObject::Create("Layers")->AddComponent<game::MapLayerRenderer>();
    renderer->Initialize({320.0f, 180.0f});
    renderer->Build(
        {MapLayerRendererBuildMap(), kMapLayerRendererMapTiles, kMapLayerRendererMapTiles, 0, "bench"},
        nullptr, nullptr, false);
    // 1.5 pixels a frame on each axis, back and forth across the map.
    const float span = kMapLayerRendererMapTiles * 16.0f - 400.0f;
    float x = -span / 2.0f;
    float y = -span / 2.0f;
    float step = 1.5f;
    for (auto _ : state) {
        x += step;
        y += step;
        if (x > span / 2.0f || x < -span / 2.0f)
            step = -step;
        renderer->SetCameraPosition({x, y, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
        renderer->UpdateFrame();
        benchmark::DoNotOptimize(renderer->GetTileIndices().data());
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_MapLayerRendererScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
