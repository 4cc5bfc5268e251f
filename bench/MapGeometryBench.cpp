// The map geometry beside the map build: the collision regions, outlines and run mesh of a generated
// 256 x 256 collision layer with many small regions (blocks, strips and slopes in a repeating pattern), and
// one frame of tile animation over 2,000 animated quads of a tile layer mesh.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/core/mapfile/MapDocument.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/field/map/CollisionShapeUtil.h"
#include "game/field/map/MapRect.h"
#include "game/field/render/MapMeshUtil.h"
#include "game/field/render/TileLayerMesh.h"

namespace {

// A multiple of 4, so the pattern fits without cut blocks: 64 x 64 = 4,096 of them.
constexpr std::int32_t kMapGeometryCells = 256;

game::MapDocument MapGeometryCollisionLayer() {
    game::MapDocument document;
    document.name = "bench";
    game::MapLayerRecord layer;
    layer.name = "floor0";
    layer.width = kMapGeometryCells;
    layer.height = kMapGeometryCells;
    // Widened before multiplying; the 65,536 cells start at 0, the value of a free cell.
    layer.data.resize(static_cast<std::size_t>(kMapGeometryCells) * kMapGeometryCells);
    // In each 4 x 4 block: a 2 x 2 whole block, a top strip, a slope and a corner, the rest free.
    for (std::int32_t y = 0; y < kMapGeometryCells; ++y)
        for (std::int32_t x = 0; x < kMapGeometryCells; ++x) {
            // The position within the block picks the kind. Four cells get 1 and one cell each
            // gets 2, 12 and 8, so 7 of 16 cells are filled, 28,672 in the whole layer. The strip
            // at bx 3 touches the next block's whole cells on its right, and the corner at by 3
            // those of the block below.
            const std::int32_t bx = x % 4;
            const std::int32_t by = y % 4;
            std::int32_t kind = 0;
            if (bx < 2 && by < 2)
                kind = 1;
            else if (bx == 3 && by == 0)
                kind = 2;
            else if (bx == 3 && by == 2)
                kind = 12;
            else if (bx == 1 && by == 3)
                kind = 8;
            // Cells are stored row by row: x = 3, y = 2 goes to index 2 * 256 + 3 = 515 and holds
            // kind 12.
            layer.data[static_cast<std::size_t>(y * kMapGeometryCells + x)] = kind;
        }
    document.layers.push_back(std::move(layer));
    return document;
}

void BM_CollisionShapesOfGeneratedLayer(benchmark::State& state) {
    // Built once outside the loop, so generating the layer is not part of the time.
    const game::MapDocument document = MapGeometryCollisionLayer();
    const game::MapRect rect(0, 0, kMapGeometryCells, kMapGeometryCells);
    std::size_t regions = 0;
    for (auto _ : state) {
        // The shapes arrive through the callback, which builds the run mesh from them, so one
        // iteration covers both steps.
        game::CollisionShapeUtil::BuildLayerShapes(
            document, 0, rect,
            [&](const auto& kinds, const auto& outlines, const auto& groups, const game::MapLayerRecord&) {
                // Fresh vectors on each call, so their growth counts towards the measured time.
                std::vector<eng::Vector3> vertices;
                std::vector<std::int32_t> indices;
                game::CollisionShapeUtil::BuildRunMeshForRect(kinds, groups, rect, vertices, indices);
                // Overwritten on each call, not summed, so the counter gives the regions of a
                // single build.
                regions = kinds.size();
                benchmark::DoNotOptimize(outlines.data());
                benchmark::DoNotOptimize(indices.data());
            });
    }
    state.counters["regions"] = static_cast<double>(regions);
}

void BM_TileLayerAnimationFrame(benchmark::State& state) {
    eng::EngineHost host;
    constexpr std::int32_t kQuads = 2000;
    auto map = std::make_shared<game::MapTileGrid>();
    game::MapTileset tiles;
    tiles.image = "bench.png";
    // 256 / 16 = 16 tiles a side, 256 tiles in the image.
    tiles.imagewidth = tiles.imageheight = 256;
    tiles.tilewidth = tiles.tileheight = 16;
    map->uvs = game::MapMeshUtil::BuildTileUvs({tiles}, "bench");
    // One list of four frames, shared by all 2,000 entries through the same pointer.
    auto frames = std::make_shared<std::vector<game::TileFrame>>(
        std::vector<game::TileFrame>{{120, 1}, {120, 2}, {120, 3}, {120, 4}});
    std::vector<std::shared_ptr<game::TileAnimation>> entries;
    std::vector<std::int32_t> indices;
    for (std::int32_t i = 0; i < kQuads; ++i) {
        entries.push_back(std::make_shared<game::TileAnimation>(1, frames));
        indices.push_back(i);
    }
    game::MapLayerRecord record;
    record.name = "floor0";
    // The address is kept for Init, so no further layer may be added to the map after this line.
    game::MapLayer* layer =
        &map->layers.emplace_back(record, std::move(entries), nullptr, "Field/TilePlain", "Field/TileLayer");
    layer->hasAnimatedTiles = true;
    eng::Material* material = eng::Material::Create("Field/Tile");
    auto* mesh = eng::GameObject::Create("floor0")->AddComponent<game::TileLayerMesh>();
    mesh->Setup(*material, nullptr);
    // The grid's 50 x 40 quads must equal kQuads, since indices names quads 0 to 1999.
    mesh->Init(map, layer, game::MapMeshUtil::BuildVertexGrid(50, 40, 16, 16), {});
    // Passes every quad of the mesh, so none of them is a still tile.
    mesh->ApplyAnimatedTiles(indices);
    for (auto _ : state) {
        // Only the mesh's own update is timed; no host frame runs inside the loop.
        mesh->UpdateAnimation();
        benchmark::DoNotOptimize(mesh->GetUvs().data());
    }
}

}  // namespace

// The shapes are reported in milliseconds and the animation frame in microseconds, so the two
// figures cannot be compared by number alone.
BENCHMARK(BM_CollisionShapesOfGeneratedLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TileLayerAnimationFrame)->Unit(benchmark::kMicrosecond);
