// One frame of the viewer set's music player in the running sample game: the title's Scenes route taken by
// keys to the player, the town track decided on, so that the list plays it, Ada walks in place on the moving
// landscape, a walker comes in to meet her, and sprites float up. The frame is the engine's whole frame
// (the player's list, its picture and its input). Between frames, outside the timing, a walker is sent in
// whenever none is on screen and the floating sprites are topped up to five, so that every timed frame
// has a walker and five sprites. Reported as frames per second, to read against the 16.7 ms frame.
// Build with the release preset (`cmake --build build/release --target kestrel_bench`).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>

#include "engine/core/EngineConfig.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Find.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "game/app/BootScenes.h"
#include "game/menu/grids/FloatingSpriteField.h"
#include "game/menu/grids/MusicPlayerScreen.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/PartyLeader.h"
#include "game/menu/grids/PartyWalkScene.h"
#include "game/menu/grids/WalkerSpawner.h"

namespace {

namespace fs = std::filesystem;
using eng::KeyCode;

constexpr std::size_t kFloatingSprites = 5;

eng::EngineConfig MusicPlayerConfig() {
    eng::EngineConfig config;
    config.dataRoot = fs::path(KESTREL_SOURCE_DIR) / "data" / "sample";
    return config;
}

struct MusicPlayerFrame {
    MusicPlayerFrame() : host(MusicPlayerConfig()) {
        // The keys of apps/kestrel/input/title_music_player.txt up to the decide on the town track.
        eng::InputScript& script = eng::InputScript::Current();
        script.Tap(KeyCode::Return, 130);
        script.Tap(KeyCode::Space, 300);
        script.Hold(KeyCode::UpArrow, 330, 400);
        script.Tap(KeyCode::DownArrow, 420);
        script.Tap(KeyCode::DownArrow, 440);
        script.Tap(KeyCode::Return, 460);
        script.Tap(KeyCode::DownArrow, 480);
        script.Tap(KeyCode::Return, 490);
        script.Tap(KeyCode::DownArrow, 760);
        script.Tap(KeyCode::Return, 800);
        game::BootScenes::RegisterAll();
        host.Boot(game::BootScenes::kFirstScene);
        host.RunUntil(
            [this] {
                screen = eng::FindObjectOfType<game::grids::MusicPlayerScreen>();
                return screen != nullptr && screen->Initialised() && screen->trackList &&
                       screen->trackList->playing && !screen->scene->Walkers().empty();
            },
            1500);
    }

    bool Ready() const { return screen != nullptr && screen->trackList && screen->trackList->playing; }

    bool NeedsTopUp() const {
        const game::grids::PartyWalkScene* scene = screen->scene.get();
        return scene->Walkers().empty() || scene->leader->floating->Sprites().size() < kFloatingSprites;
    }

    // A walker on screen and five floating sprites.
    void TopUp() const {
        game::grids::PartyWalkScene* scene = screen->scene.get();
        if (scene->Walkers().empty())
            scene->spawner->SpawnNext();
        game::grids::FloatingSpriteField* field = scene->leader->floating.get();
        while (field->Sprites().size() < kFloatingSprites)
            field->Spawn();
    }

    eng::EngineHost host;
    game::grids::MusicPlayerScreen* screen = nullptr;
};

void BM_MusicPlayerFrame(benchmark::State& state) {
    MusicPlayerFrame bench;
    if (!bench.Ready()) {
        state.SkipWithError("the music player never played the town track");
        return;
    }
    bench.TopUp();
    for (auto _ : state) {
        bench.host.RunFrames(1);
        if (bench.NeedsTopUp()) {
            state.PauseTiming();
            bench.TopUp();
            state.ResumeTiming();
        }
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // What the last frame held, to read the figure against.
    const game::grids::PartyWalkScene* scene = bench.screen->scene.get();
    state.counters["walkers"] = static_cast<double>(scene->Walkers().size());
    state.counters["floating_sprites"] = static_cast<double>(scene->leader->floating->Sprites().size());
    if (!bench.screen->trackList->playing)
        state.SkipWithError("the town track stopped playing during the run");
    benchmark::DoNotOptimize(bench.screen->trackList->playing);
}
// 3000 frames (50 s) stay inside the town track's 85 s before its fade, so every timed frame plays.
BENCHMARK(BM_MusicPlayerFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
