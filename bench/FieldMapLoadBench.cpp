// A field map load: a generated map of 256 x 256 tiles with four tile layers, a collision part and 1,000
// objects, read from its documents into a FieldMapView by the map data loader with jobs on two worker
// threads; beside it, plain JSON parsing of the same documents, so the loader's cost reads as a ratio of
// parsing. The parse's "times_nlohmann" is how many of its parses one parse of nlohmann-json's own (into its
// own tree, no records) costs, in the same run.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GeneratedFieldMap.h"
#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/field/map/FieldMapViewLoader.h"
#include "game/field/map/MapDocumentReader.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace {

using bench_map::Documents;
using bench_map::Generated;

// The documents in a data folder of their own, with a registry naming them.
std::filesystem::path FieldMapLoadWriteDataFolder() {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kestrel-bench-map-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "maps");
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(root / "maps" / (name + ".json"), std::ios::binary) << text;
    };
    write("catalog",
          R"({"group":"bench","entries":[{"name":"big","tileMap":"tiles","collisionMap":"collision",)"
          R"("objectMap":"objects"}]})");
    write("tiles", Generated().tiles);
    write("collision", Generated().collision);
    write("objects", Generated().objects);
    std::ofstream(root / "registry.json")
        << R"({"entries":[{"key":"bench","value":{"entries":[)"
           R"({"key":"catalog","value":"maps/catalog"},{"key":"tiles","value":"maps/tiles"},)"
           R"({"key":"collision","value":"maps/collision"},{"key":"objects","value":"maps/objects"}]}}]})";
    return root;
}

void BM_FieldMapLoadOnWorkers(benchmark::State& state) {
    const std::filesystem::path root = FieldMapLoadWriteDataFolder();
    eng::EngineConfig config;
    config.dataRoot = root;
    config.workerThreads = 2;
    {
        eng::EngineHost host(config);
        eng::GameObject::Create("Managers")->AddComponent<game::AssetLoader>();
        std::ifstream in(root / "registry.json");
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(std::string(std::istreambuf_iterator<char>(in), {})));
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetCollisionSwitch(1);
        for (auto _ : state) {
            game::FieldMapViewLoader loader(game::MapCatalogLoader::StartLoad("bench", "catalog"), request);
            const auto view = loader.Begin("big", false, 0, true);
            if (!host.RunUntil([&] { return loader.Update(); }, 100000) || !loader.IsDone())
                state.SkipWithError("the map did not load");
            benchmark::DoNotOptimize(view->objects.Objects);
            loader.Dispose();
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_FieldMapLoadOnWorkers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FieldMapJsonParseOnly(benchmark::State& state) {
    const Documents& d = Generated();
    for (auto _ : state) {
        auto tiles = game::MapDocumentReader::ReadTileMap(d.tiles, "tiles");
        auto collision = game::MapDocumentReader::ReadMapDocument(d.collision, "collision");
        auto objects = game::MapDocumentReader::ReadMapDocument(d.objects, "objects");
        benchmark::DoNotOptimize(tiles);
        benchmark::DoNotOptimize(collision);
        benchmark::DoNotOptimize(objects);
    }
    double reference = 1e30;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        for (const std::string* text : {&d.tiles, &d.collision, &d.objects})
            benchmark::DoNotOptimize(nlohmann::json::parse(*text));
        reference = std::min(reference,
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["times_nlohmann"] = reference / bench_map::ParseSeconds();
}
BENCHMARK(BM_FieldMapJsonParseOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
