// The battle's preload of 2,000 character graphics: the preloader's list built from one path group whose
// registry group holds 2,000 names, then stepped once a frame to completion, each load finishing a frame
// after it starts. Reports the frames it took and the cost of one Step call.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SystemInfo.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/MasterData.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetPreloader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/debug/SharedContext.h"

namespace {

// The count drives everything through Names(): the sprite files, the registry group and the asset
// set are all made from the same list, part0 to part1999, so they agree whatever number stands
// here.
constexpr int kPairs = 2000;

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < kPairs; ++i)
        names.push_back("part" + std::to_string(i));
    return names;
}

// A data folder with the three tables the list reads, one sprite file per name and a registry naming them.
std::filesystem::path WritePreloadDataFolder() {
    // The process id in the folder name keeps two runs at the same time from sharing or deleting
    // each other's files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kestrel-bench-preload-" + std::to_string(::getpid()));
    // The sample's master tables and registry, with the three tables the list reads replaced.
    const std::filesystem::path sample = std::filesystem::path(KESTREL_SOURCE_DIR) / "data" / "sample";
    // This also makes the root itself, which the copy needs because it creates only the last
    // folder of its target path.
    std::filesystem::create_directories(root / "sprites");
    std::filesystem::copy(
        sample / "master", root / "master",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // These writes must follow the copy, which would otherwise put the sample's tables back. Each
    // temporary stream closes at the end of its statement, so the rows are on disk before anything
    // reads them.
    std::ofstream(root / "master" / "table48.csv") << "id,int01,int02,int03,int04\n1,0,0,0,0\n";
    std::ofstream(root / "master" / "table70.csv") << "id,int01,int02,int03\n1,0,0,0\n";
    // The row's text0, hero, is the same word that keys the registry group built below.
    std::ofstream(root / "master" / "asset_path.csv")
        << "id,int01,int02,int03,text0,int04,int05\n1,1,1,1,hero,0,0\n";
    std::ifstream in(sample / "registry.json");
    std::string registry(std::istreambuf_iterator<char>(in), {});
    // Cuts the closing bracket of the outer list and all that follows, so another entry can be
    // appended: a list ending "x]}" becomes "x", then "x,hero entry]}". This needs a sample list
    // that is not empty and whose closing bracket is the last one in the text.
    registry.erase(registry.find_last_of(']'));
    std::string hero = R"({"key":"hero","value":{"entries":[)";
    bool first = true;
    for (const std::string& name : Names()) {
        std::ofstream(root / "sprites" / (name + ".sprite.json")) << R"({"x":0,"y":0,"width":8,"height":8})";
        hero +=
            std::string(first ? "" : ",") + R"({"key":")" + name + R"(","value":"sprites/)" + name + R"("})";
        first = false;
    }
    // Closes, in order, the entries list, the value object and the group's own entry.
    hero += "]}}";
    std::ofstream(root / "registry.json") << registry << "," << hero << "]}";
    return root;
}

void BM_AssetPreloaderStepToCompletion(benchmark::State& state) {
    const std::filesystem::path root = WritePreloadDataFolder();
    eng::EngineConfig config;
    config.dataRoot = root;
    double frames = 0;
    double stepSeconds = 0;
    double steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::EngineHost host(config);
        eng::SystemInfo::SetProcessorCount(8);
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        game::MasterData* data = managers->AddComponent<game::MasterData>();
        std::ifstream in(root / "registry.json");
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(std::string(std::istreambuf_iterator<char>(in), {})));
        data->Initialize();
        // The routine advances as the host runs frames. The wait is bounded, so IsLoaded, not the
        // end of the wait, decides whether to go on.
        eng::Coroutine load = data->StartCoroutine(data->LoadRoutine());
        host.RunUntil([&] { return load.IsFinished(); }, 600);
        if (!data->IsLoaded()) {
            // SkipWithError does not leave the loop by itself, hence the break. The counters and
            // the folder's removal below still run.
            state.SkipWithError(("the master data did not load: " + data->LoadError()).c_str());
            break;
        }
        game::AssetPathTable::Build(*data);
        auto context = std::make_shared<game::RunContext>();
        game::AssetSetEntry set;
        set.groupNames = Names();
        context->assetSets.push_back(set);
        game::SharedContext::Instance().SetCurrent(context);
        // The lambda holds the shared pointer by value, so the address it returns stays valid for
        // as long as the lambda exists.
        game::AssetPreloader::AssetSets() = [context] { return &context->assetSets; };
        game::AssetPreloader preloader;
        preloader.BuildList();
        state.ResumeTiming();

        int frame = 0;
        bool started = false;
        // Step is called once a frame until it returns true. After that only frames run until the
        // loads are complete, so if the third call returns true, steps grows by 3 while frames
        // goes on counting.
        while (!started || !preloader.IsComplete()) {
            if (!started) {
                // This clock covers Step alone. The benchmark's own time also takes in the host's
                // frames.
                const auto begin = std::chrono::steady_clock::now();
                started = preloader.Step();
                stepSeconds +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
                ++steps;
            }
            host.RunFrames(1);
            ++frame;
        }
        frames += frame;
        state.PauseTiming();
        game::AssetPathTable::Clear();
        // The library stops the timer itself when the loop ends, so each pass has to hand it back
        // running.
        state.ResumeTiming();
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    // A failed data load leaves steps at zero, hence the guard. Otherwise seconds become
    // microseconds per call: 0.002 s over 40 calls gives 50.
    state.counters["us_per_step"] = steps > 0 ? stepSeconds / steps * 1e6 : 0;
    std::filesystem::remove_all(root);
}
// The fixed count stops the library from adding passes to fill its minimum time, as each one
// reloads the master data while the timer is paused.
BENCHMARK(BM_AssetPreloaderStepToCompletion)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
