// Building a field map: the generated 256 x 256 map (four tile layers, a collision part, 1,000 walkers) is
// loaded by the map loader and built from its loaded view into a held, current map by the map builder's build
// routine, its cell job on one of two worker threads. Beside it, loading the same map again while it is held
// (the load runs two steps and the build only refreshes and activates it), and releasing the built map with
// its asset group. The held map's "times_parse" is how many parses of the map's documents into their records
// (bench_map::ParseSeconds, in the same run) one load costs.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "GeneratedFieldMap.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "game/data/master/MasterData.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/map/MapRootComponent.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace {

constexpr std::int32_t kMapId = 9;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sample's master tables with a location for the generated map, its documents as the group `bench`, and
// the sample registry with that group added.
std::filesystem::path WriteDataFolder() {
    const std::filesystem::path sample = std::filesystem::path(KESTREL_SOURCE_DIR) / "data" / "sample";
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kestrel-bench-build-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "bench");
    std::filesystem::copy(sample / "master", root / "master");
    std::ofstream(root / "master" / "location.csv", std::ios::app)
        << kMapId << ",big,bench,,0,0,0,0,0,0,0,0,0,0," << kMapId << ",0,0,0,0,0\n";
    std::ofstream(root / "master" / "map.csv", std::ios::app) << kMapId << ",0,map.bench\n";
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(root / "bench" / (name + ".json"), std::ios::binary) << text;
    };
    write("catalog",
          R"({"group":"bench","entries":[{"name":"big","tileMap":"tiles","collisionMap":"collision",)"
          R"("objectMap":"objects"}]})");
    write("tiles", bench_map::Generated().tiles);
    write("collision", bench_map::Generated().collision);
    write("objects", bench_map::Generated().objects);
    std::string registry = ReadText(sample / "registry.json");
    registry.erase(registry.find_last_of(']'));
    registry += R"(,{"key":"bench","value":{"entries":[{"key":"catalog","value":"bench/catalog"},)"
                R"({"key":"tiles","value":"bench/tiles"},{"key":"collision","value":"bench/collision"},)"
                R"({"key":"objects","value":"bench/objects"}]}}]})";
    std::ofstream(root / "registry.json", std::ios::binary) << registry;
    return root;
}

// An engine with two worker threads, the master data loaded, and the map builder with a holder, a map root
// and an actor prefab.
class BuildBench {
public:
    BuildBench() : root_(WriteDataFolder()), host_(Config(root_)) {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        auto* data = managers->AddComponent<game::MasterData>();
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(ReadText(root_ / "registry.json")));
        data->Initialize();
        eng::Coroutine routine = data->StartCoroutine(data->LoadRoutine());
        ready_ = host_.RunUntil([&routine] { return routine.IsFinished(); }, 120) && data->IsLoaded();
        game::FieldObjectSeams::Current().appearanceName = [](std::int32_t) {
            return std::optional<std::string>("Walker");
        };
        if (!eng::PrefabCatalog::Contains("bench/map_root")) {
            eng::PrefabCatalog::Register("bench/map_root", [](eng::GameObject* root) {
                root->AddComponent<game::MapRootComponent>();
            });
            eng::PrefabCatalog::Register(
                "bench/actor", [](eng::GameObject* root) { root->AddComponent<game::FieldProxyActor>(); });
        }
        builder_ = game::FieldMapLoader::GetBuilder();
        builder_->SetHolder(eng::GameObject::Create("Holder")->transform());
        TakePrefabs();
    }
    ~BuildBench() {
        builder_->DestroyAllMaps();
        builder_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    BuildBench(const BuildBench&) = delete;
    BuildBench& operator=(const BuildBench&) = delete;

    bool ready() const { return ready_; }
    game::FieldMapBuilder& builder() { return *builder_; }

    // Runs the map loader's load of the map to its end; the build routine comes next.
    bool Load() {
        TakePrefabs();
        game::MapLoadRequest request;
        request.SetDestination(kMapId, 0, 0);
        game::FieldMapLoader& loader = game::FieldMapLoader::Instance();
        loader.Load(request, false);
        const bool done = host_.RunUntil(
            [&loader] {
                loader.Update();
                return loader.IsLoadDone();
            },
            100000);
        return done && !loader.HasFailed();
    }
    // Runs the build routine of the loaded request to its end, one step per frame.
    bool Build() {
        game::FieldMapLoader& loader = game::FieldMapLoader::Instance();
        TakePrefabs();
        eng::Routine build = builder_->BuildMapCoroutine(loader.GetRequest());
        loader.Finish();
        return host_.RunUntil([&build] { return !build.MoveNext(); }, 100000) &&
               builder_->GetCurrentMap() != nullptr;
    }

private:
    // The prefabs again after a release, whose unloading of unused assets (a frame later) takes them: the
    // bench holds them through no asset loader.
    void TakePrefabs() {
        if (!builder_->GetPrefabs().mapRoot)
            builder_->GetPrefabs().mapRoot = host_.engine().assets().LoadPrefab("bench/map_root");
        if (!builder_->GetPrefabs().actor)
            builder_->GetPrefabs().actor = host_.engine().assets().LoadPrefab("bench/actor");
    }

    static eng::EngineConfig Config(const std::filesystem::path& root) {
        eng::EngineConfig config;
        config.dataRoot = root;
        config.workerThreads = 2;
        return config;
    }

    std::filesystem::path root_;
    eng::EngineHost host_;
    std::shared_ptr<game::FieldMapBuilder> builder_;
    bool ready_ = false;
};

void BM_FieldMapBuildIntoHeldEntity(benchmark::State& state) {
    BuildBench bench;
    if (!bench.ready()) {
        state.SkipWithError("the master data did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool loaded = bench.Load();
        state.ResumeTiming();
        if (!loaded || !bench.Build()) {
            state.SkipWithError("the map did not load and build");
            break;
        }
        state.PauseTiming();
        bench.builder().ReleaseCurrentMap(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FieldMapBuildIntoHeldEntity)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FieldMapLoadHeldMap(benchmark::State& state) {
    BuildBench bench;
    if (!bench.ready() || !bench.Load() || !bench.Build()) {
        state.SkipWithError("the map did not load and build");
        return;
    }
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!bench.Load() || !bench.Build()) {
            state.SkipWithError("the held map did not load");
            break;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["times_parse"] =
        seconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
        bench_map::ParseSeconds();
}
BENCHMARK(BM_FieldMapLoadHeldMap)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FieldMapReleaseBuiltMap(benchmark::State& state) {
    BuildBench bench;
    if (!bench.ready()) {
        state.SkipWithError("the master data did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool built = bench.Load() && bench.Build();
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("the map did not load and build");
            break;
        }
        bench.builder().ReleaseCurrentMap(false);
    }
}
BENCHMARK(BM_FieldMapReleaseBuiltMap)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
