// One frame of the field map controller's per-frame contract (the move manager's step and late step, the
// talk target tracker, the view frame with the camera rig and the field requests) on the sample town with its
// townspeople, entered through the new game's entrance; the actors' own steps and the rest of the engine's
// frame run between the timed frames. Reported as logic frames per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/Coroutine.h"
#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "game/app/SampleGameRules.h"
#include "game/app/SamplePrefabs.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/FieldNpcActor.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/view/DamageFloorHandler.h"
#include "game/field/view/FieldControlHandler.h"
#include "game/field/view/FieldInputRelay.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapInfoSource.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/field/view/FieldStepController.h"
#include "game/state/party/NewGameSetup.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace {

// The timed part of a frame's iterations as a share of the frame of 60 frames a second, in percent (the goal
// is at most 1): each iteration adds the time from its start to where it pauses.
class FrameShare {
public:
    void Start() { started_ = std::chrono::steady_clock::now(); }
    void Stop() { timed_ += std::chrono::steady_clock::now() - started_; }
    double Percent(const benchmark::State& state) const {
        const double frames = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
        return std::chrono::duration<double>(timed_).count() / frames * 60.0 * 100.0;
    }

private:
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::duration timed_{};
};

std::string FieldMapControllerReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A field on a sample map: master data, the map loaded, built and entered through its entrance 0 by a map
// controller, the engine frame at hand.
struct BenchField {
    ~BenchField() {
        if (builder != nullptr) {
            if (entered)
                controller.Release();
            builder->DestroyAllMaps();
        }
    }
    // `prepare` runs once the engine exists, before the map loads. Without `enter` the map is built and
    // activated but left for another controller to enter.
    bool SetUp(benchmark::State& state, std::int32_t mapId, const std::string& mapName,
               const std::function<void()>& prepare = nullptr, bool enter = true) {
        const std::filesystem::path root = std::filesystem::path(KESTREL_SOURCE_DIR) / "data" / "sample";
        eng::EngineConfig config;
        config.dataRoot = root;
        host = std::make_unique<eng::EngineHost>(config);
        if (prepare)
            prepare();
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        auto* data = managers->AddComponent<game::MasterData>();
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(FieldMapControllerReadText(root / "registry.json")));
        data->Initialize();
        eng::Coroutine loading = data->StartCoroutine(data->LoadRoutine());
        if (!host->RunUntil([&loading] { return loading.IsFinished(); }, 120) || !data->IsLoaded()) {
            state.SkipWithError("the master data did not load");
            return false;
        }
        // As the main scene installs it: the appearance table's name, a villager without a row.
        game::FieldObjectSeams::Current().appearanceName = [](std::int32_t id) {
            std::optional<std::string> name = game::FieldObjectSeams::AppearanceNameOf(id);
            return name.has_value() ? name : std::optional<std::string>("Villager");
        };
        // The sample game's own rules, as start-up installs them: its party meets random encounters.
        game::ServiceHub::Instance().InstallProvider(std::make_shared<game::SampleGameRules>());
        if (!eng::PrefabCatalog::Contains("bench/controller_root")) {
            eng::PrefabCatalog::Register("bench/controller_root", [](eng::GameObject*) {});
            eng::PrefabCatalog::Register("bench/controller_actor", [](eng::GameObject* object) {
                object->AddComponent<game::FieldProxyActor>();
            });
            eng::PrefabCatalog::Register("bench/controller_object", [](eng::GameObject* object) {
                object->AddComponent<game::MapObjectComponent>();
            });
        }
        eng::Screen::SetDisplay(1920, 1080, {});
        game::ScreenManager::Instance().UpdateReferenceSize();
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());

        builder = game::FieldMapLoader::GetBuilder();
        builder->SetHolder(eng::GameObject::Create("Holder")->transform());
        auto& prefabs = builder->GetPrefabs();
        prefabs.mapRoot = host->engine().assets().LoadPrefab("bench/controller_root");
        prefabs.actor = host->engine().assets().LoadPrefab("bench/controller_actor");
        prefabs.cursorActor = host->engine().assets().LoadPrefab("bench/controller_actor");
        for (std::int32_t type : {0, 2, 3, 13, 14})
            prefabs.byType[type] = host->engine().assets().LoadPrefab("bench/controller_object");

        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(mapId, 0, 0);
        game::FieldMapLoader& loader = game::FieldMapLoader::Instance();
        loader.Load(*request, false);
        if (!host->RunUntil(
                [&loader] {
                    loader.Update();
                    return loader.IsLoadDone();
                },
                2000) ||
            loader.HasFailed()) {
            state.SkipWithError("the map did not load");
            return false;
        }
        eng::Routine build = builder->BuildMapCoroutine(loader.GetRequest());
        loader.Finish();
        if (!host->RunUntil([&build] { return !build.MoveNext(); }, 200) ||
            builder->GetHeldMap(mapName) == nullptr) {
            const std::string error = "the map did not build: " + builder->GetBuildError();
            state.SkipWithError(error.c_str());
            return false;
        }
        builder->ActivateMap(mapName);
        request_ = request;
        if (!enter)
            return true;

        entered = true;
        controller.Initialize(eng::GameObject::Create("FieldScene"), nullptr, builder);
        controller.CreateMapViews(eng::GameObject::Create("Views")->transform());
        controller.CreateActors();
        controller.SetLoadRequest(request);
        controller.EnterMap();
        controller.ResumeFieldActivity();
        return true;
    }
    // The controller's per-frame contract.
    void Frame() {
        controller.StepMovement();
        controller.UpdateMovers();
        controller.UpdateTriggers();
        controller.UpdateView();
    }

    const std::shared_ptr<game::MapLoadRequest>& GetRequest() const { return request_; }

    std::unique_ptr<eng::EngineHost> host;
    std::shared_ptr<game::FieldMapBuilder> builder;
    game::FieldMapController controller;
    bool entered = false;

private:
    std::shared_ptr<game::MapLoadRequest> request_;
};

void BM_FieldMapControllerFrame(benchmark::State& state) {
    BenchField field;
    if (!field.SetUp(state, 1, "location.emberford"))
        return;
    for (auto _ : state) {
        field.Frame();
        state.PauseTiming();
        field.host->RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FieldMapControllerFrame)->Unit(benchmark::kMicrosecond);

// Steers the pad handler along the road, turning back 200 units either side of the middle.
void WalkRoad(game::FieldControlHandler& pad, const game::FieldActor& player, float& direction) {
    const float x = player.transform()->position().x;
    if (x > 200.0f)
        direction = -1.0f;
    else if (x < -200.0f)
        direction = 1.0f;
    pad.OnMove({direction, 0.0f});
}

// The walking field on the road: the pad handler steps the player along the road and back, every step is
// counted by the encounter checker and ends in the end-of-step task, and every committed encounter starts
// the count again; the triggers are updated. Read against the 16.7 ms frame.
void BM_FieldWalkingFrame(benchmark::State& state) {
    BenchField field;
    const auto roadPalettes = [] {
        game::FieldMapSeams::Current().encounterPalettes = [] {
            return game::FieldMapSeams::PaletteTable{{1, {{1, 1}}}};
        };
    };
    if (!field.SetUp(state, 2, "location.mistwood_road", roadPalettes))
        return;
    game::FieldMapController& controller = field.controller;
    game::FieldControlHandler* pad = controller.GetControlHandler(0);
    game::FieldActor* player = controller.GetPlayer();
    if (pad == nullptr || player == nullptr) {
        state.SkipWithError("no player to walk");
        return;
    }
    // Without a field event host the controller only logs an encounter's battle: the count reads that line,
    // and the encounter count starts again as the host has it start when its battle begins.
    std::int64_t battles = 0;
    eng::Console& console = field.host->engine().console();
    console.set_listener([&](const eng::LogEntry& entry) {
        if (entry.text.rfind("FieldMapController: an encounter with formation", 0) == 0) {
            ++battles;
            controller.OnEncounterBattleStarted();
        }
    });
    float direction = 1.0f;
    for (auto _ : state) {
        WalkRoad(*pad, *player, direction);
        field.Frame();
        state.PauseTiming();
        field.host->RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["battles"] = static_cast<double>(battles);
    console.set_listener(nullptr);
}
BENCHMARK(BM_FieldWalkingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A hundred townspeople (or `count`) on the rows above and below the player's, spread along the road, and a
// row of signs and raised tiles, all registered with the object group registry beside the player.
std::vector<game::FieldNpcActor*> PopulateRoad(game::FieldMapController& controller, game::FieldActor& player,
                                               int count) {
    game::ObjectGroupRegistry& registry = game::ObjectGroupRegistry::Instance();
    registry.Register(game::FieldObjectMember::Ensure(player));
    const eng::Vector2Int size = controller.GetMapSize();
    std::vector<game::FieldNpcActor*> townspeople;
    for (int i = 0; i < count; ++i) {
        auto* person = eng::GameObject::Create("Townsperson")->AddComponent<game::FieldNpcActor>();
        // Rows above and below the player's, spread along the road.
        const float tileX = static_cast<float>(i % size.x);
        const float tileY = static_cast<float>((i / size.x) % size.y);
        eng::Vector3 at = controller.TileToWorld({tileX, tileY, 0.0f});
        if (at.y == player.transform()->position().y)
            at.y += 32.0f;
        person->transform()->set_position(at);
        person->SetFacing({1.0f, 0.0f}, false);
        registry.Register(game::FieldObjectMember::Ensure(*person));
        townspeople.push_back(person);
    }
    for (int i = 0; i < 10; ++i) {
        eng::GameObject* sign = eng::GameObject::Create("Sign");
        sign->AddComponent<eng::BoxCollider2D>()->size = {16.0f, 16.0f};
        auto* event = sign->AddComponent<game::FieldEventObject>();
        auto record = std::make_shared<game::FieldObjectData>();
        record->direction = 1;
        record->triggerKind = "layer";
        event->SetEntityData(record);
        event->transform()->set_position(controller.TileToWorld({static_cast<float>(i * 4), 0.0f, 0.0f}));
        registry.Register(game::FieldObjectMember::Ensure(*event));
        auto* height = eng::GameObject::Create("Height")->AddComponent<game::HeightObject>();
        height->transform()->set_position(
            controller.TileToWorld({static_cast<float>(i * 4 + 2), 1.0f, 0.0f}));
        height->level = 1;
        registry.Register(height);
    }
    return townspeople;
}

// Asks for each townsperson whether the tile ahead of it is free and who stands in front of it; the count of
// free tiles.
std::int64_t QueryTownspeople(game::FieldMapController& controller,
                              const std::vector<game::FieldNpcActor*>& townspeople) {
    std::int64_t free = 0;
    for (game::FieldNpcActor* person : townspeople) {
        const eng::Vector3 facing = person->GetFacing();
        eng::Vector3 ahead = person->transform()->position() + facing * 16.0f;
        free += controller.IsFreeFor(*person, ahead) ? 1 : 0;
        benchmark::DoNotOptimize(controller.FindObjectInFront(*person));
    }
    return free;
}

// The walking field on the road with a hundred townspeople: each frame the pad handler steps the player
// along the road and back, the controller runs its per-frame contract, checks the step triggers of the
// player's next step and facing (the townspeople, a row of signs and raised tiles among the registered
// objects), and asks for each townsperson whether the tile ahead of it is free and who stands in front of it.
// Reported as logic frames per second, read against the 16.7 ms frame.
void BM_FieldStepTriggerFrame(benchmark::State& state) {
    constexpr int kTownspeople = 100;
    BenchField field;
    if (!field.SetUp(state, 2, "location.mistwood_road"))
        return;
    game::FieldMapController& controller = field.controller;
    game::FieldControlHandler* pad = controller.GetControlHandler(0);
    game::FieldActor* player = controller.GetPlayer();
    if (pad == nullptr || player == nullptr) {
        state.SkipWithError("no player to walk");
        return;
    }
    const std::vector<game::FieldNpcActor*> townspeople = PopulateRoad(controller, *player, kTownspeople);
    float direction = 1.0f;
    std::int64_t free = 0;
    FrameShare share;
    for (auto _ : state) {
        share.Start();
        WalkRoad(*pad, *player, direction);
        field.Frame();
        controller.CheckStepTriggers(*player);
        free += QueryTownspeople(controller, townspeople);
        share.Stop();
        state.PauseTiming();
        field.host->RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["free_tiles"] =
        static_cast<double>(free) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["percent_of_16_7ms"] = share.Percent(state);
}
BENCHMARK(BM_FieldStepTriggerFrame)->Unit(benchmark::kMicrosecond);

// The main scene's root as far as the field scene sees it: the scene kept in the walking state, no field
// host. The scene's start-up tasks are dropped: the bench makes the map controller and enters the map itself.
class BenchSceneOwner : public eng::MonoBehaviour, public game::FieldSceneOwner {
public:
    int state = 0;
    std::shared_ptr<game::ParameterSet> parameters;

    int GetMainSceneStateTyped() const override { return state; }
    void ChangeMainSceneState(int next, std::shared_ptr<game::ParameterSet> with) override {
        state = next;
        parameters = std::move(with);
    }
    std::shared_ptr<game::ParameterSet> GetStateParameters() const override { return parameters; }
    bool RequestScene(const std::string&) override { return true; }
    void EnqueueTask(game::TaskPtr) override {}
    bool IsSceneOwnerActive() const override { return true; }
    game::FieldEventHost* GetFieldHost() override { return nullptr; }
};

// A full field logic frame on the road: the field scene controller's walking update (input, the map
// controller's per-frame calls, the step triggers of the frame) with the player walking the road and back,
// then the step triggers of the player's next step and facing and the occupancy queries of a hundred
// townspeople. Reported as logic frames per second, read against the 16.7 ms frame.
void RunSceneWalkingFrames(benchmark::State& state, int townspeopleCount) {
    BenchField field;
    BenchSceneOwner* owner = nullptr;
    game::FieldSceneController* scene = nullptr;
    const auto makeScene = [&] {
        owner = eng::GameObject::Create("MainRoot")->AddComponent<BenchSceneOwner>();
        eng::GameObject* root = eng::GameObject::Create("Main0");
        scene = root->AddComponent<game::FieldSceneController>();
        scene->fieldInput = root->AddComponent<game::FieldInputRelay>();
        scene->SetOwner(owner, owner);
    };
    if (!field.SetUp(state, 2, "location.mistwood_road", makeScene, false))
        return;
    // The scene's start-up takes the map builder's prefabs and textures from the registry: the sample's
    // field prefabs, loaded as the boot loads them.
    game::SamplePrefabs::RegisterField();
    auto* loader = eng::GameObject::Find("Managers")->GetComponent<game::AssetLoader>();
    // The sample's data set has the filter group, so the builder takes its filter prefabs too.
    const auto filterPrefabs = [] {
        std::vector<std::pair<std::string, std::string>> names;
        for (const char* name : game::FieldMapBuilder::FilterPrefabNames())
            names.emplace_back(game::FieldMapBuilder::kFilterGroup, name);
        return names;
    }();
    const auto builderResources = [&filterPrefabs] {
        std::vector<std::pair<std::string, std::string>> names = game::FieldMapBuilder::PrefabNames();
        const auto& textures = game::FieldMapBuilder::TextureNames();
        names.insert(names.end(), textures.begin(), textures.end());
        names.insert(names.end(), filterPrefabs.begin(), filterPrefabs.end());
        return names;
    }();
    for (const auto& [group, name] : game::FieldMapBuilder::PrefabNames())
        loader->TryLoadByName<eng::GameObject>(group, name, false);
    for (const auto& [group, name] : filterPrefabs)
        loader->TryLoadByName<eng::GameObject>(group, name, false);
    for (const auto& [group, name] : game::FieldMapBuilder::TextureNames())
        loader->TryLoadByName<eng::Texture2D>(group, name, false);
    if (!field.host->RunUntil(
            [&] {
                return std::all_of(builderResources.begin(), builderResources.end(), [&](const auto& entry) {
                    return loader->IsLoadedByName(entry.first, entry.second);
                });
            },
            200)) {
        state.SkipWithError("the map builder's resources did not load");
        return;
    }
    // The scene takes the shared map builder; the map is built already, so its start-up only makes the map
    // controller, which then enters the road.
    const game::FieldMapBuilder::Prefabs prefabs = field.builder->GetPrefabs();
    scene->Initialize();
    field.builder->GetPrefabs() = prefabs;
    scene->SetUpMapView();
    game::FieldMapController* controller = scene->GetMapController();
    if (controller == nullptr) {
        state.SkipWithError("the scene made no map controller");
        return;
    }
    controller->SetLoadRequest(field.GetRequest());
    controller->EnterMap();
    owner->state = 3;
    scene->OnSceneStateEnter(3);
    game::FieldControlHandler* pad = controller->GetControlHandler(0);
    game::FieldActor* player = controller->GetPlayer();
    if (pad == nullptr || player == nullptr) {
        state.SkipWithError("no player to walk");
        return;
    }
    const std::vector<game::FieldNpcActor*> townspeople =
        PopulateRoad(*controller, *player, townspeopleCount);
    float direction = 1.0f;
    std::int64_t free = 0;
    FrameShare share;
    for (auto _ : state) {
        share.Start();
        WalkRoad(*pad, *player, direction);
        scene->OnSceneStateUpdate(3);
        controller->CheckStepTriggers(*player);
        free += QueryTownspeople(*controller, townspeople);
        share.Stop();
        state.PauseTiming();
        field.host->RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["free_tiles"] =
        static_cast<double>(free) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["percent_of_16_7ms"] = share.Percent(state);
    state.counters["seconds_per_townsperson"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * townspeopleCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    scene->Release();
}

void BM_FieldSceneWalkingFrame(benchmark::State& state) {
    RunSceneWalkingFrames(state, 100);
}
BENCHMARK(BM_FieldSceneWalkingFrame)->Unit(benchmark::kMicrosecond);

// The same frame on a road from 25 to 400 townspeople: the cost per townsperson stays flat as they grow.
void BM_FieldSceneWalkingFrameByTownspeople(benchmark::State& state) {
    RunSceneWalkingFrames(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_FieldSceneWalkingFrameByTownspeople)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The end of a step on the road with the step effects installed: a damage floor of 200 cells around the
// player's row (the sample's floor effect 1: a loss of 2, the poison, a sound and the flash) under the
// sample's party, the controller's condition and share handlers and its touch handler over 100 touchable
// registered objects away from the player. Each iteration walks the pad handler along the road and back, runs
// the frame and then the end-of-step task at the player's place. Reported as logic frames per second and as
// the share of the 16.7 ms frame one takes (about 0.18 ms a frame on the release build).
void BM_FieldStepEffectFrame(benchmark::State& state) {
    constexpr int kFloorCells = 200;
    constexpr int kTouchables = 100;
    BenchField field;
    if (!field.SetUp(state, 2, "location.mistwood_road"))
        return;
    game::FieldMapController& controller = field.controller;
    game::FieldControlHandler* pad = controller.GetControlHandler(0);
    game::FieldActor* player = controller.GetPlayer();
    game::FieldStepController* steps = controller.GetStepController();
    if (pad == nullptr || player == nullptr || steps == nullptr) {
        state.SkipWithError("no player to walk");
        return;
    }
    const eng::Vector2Int size = controller.GetMapSize();
    auto layer = std::make_shared<game::MapCellLayer>();
    layer->name = "ground";
    layer->width = size.x;
    layer->height = size.y;
    layer->cells.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), 0);
    // The floor covers the rows around the player's, so the walk steps on it.
    const eng::Vector2 cell = controller.WorldToCell(player->transform()->position());
    const int first = std::max(0, (static_cast<int>(cell.y) - 2) * size.x);
    for (int i = first; i < first + kFloorCells && i < static_cast<int>(layer->cells.size()); ++i)
        layer->cells[static_cast<std::size_t>(i)] = 1;
    // The sample's four friends walk it (their losses stop at 1 HP).
    game::NewGameSetup::SetUpPartyWith({1, 2, 3, 4, 0});
    game::DamageFloorHandler floor;
    floor.Load({layer}, size.x, size.y);
    steps->AddHandler(&floor);
    steps->Initialize();
    // The road is no map of step handlers (its kind is 0): the benchmark gives the current map kind 1.
    struct HandlerMap final : game::FieldMapInfoSource {
        std::int32_t GetCurrentMapId() const override { return 2; }
        std::optional<game::MapStepInfo> GetMapInfo(std::int32_t) const override {
            return game::MapStepInfo{1, true};
        }
    } handlerMap;
    steps->SetMapInfoSource(&handlerMap);
    game::ObjectGroupRegistry& registry = game::ObjectGroupRegistry::Instance();
    for (int i = 0; i < kTouchables; ++i) {
        eng::GameObject* object = eng::GameObject::Create("Touchable");
        object->transform()->set_position(
            controller.TileToWorld({static_cast<float>(i % size.x), static_cast<float>(size.y - 1), 0.0f}));
        auto* actor = object->AddComponent<game::FieldNpcActor>();
        auto* mapObject = object->AddComponent<game::MapObjectComponent>();
        auto data = std::make_shared<game::FieldObjectData>();
        data->id = 1000 + i;
        mapObject->Setup(data);
        mapObject->touchable = true;
        actor->SetEntityData(data);
        registry.Register(game::FieldObjectMember::Ensure(*actor));
    }
    float direction = 1.0f;
    for (auto _ : state) {
        WalkRoad(*pad, *player, direction);
        field.Frame();
        game::TaskPtr task = game::FieldStepController::CreateStepTask(
            steps, player, [] { return false; }, nullptr);
        task->Start();
        task->Update();
        state.PauseTiming();
        field.host->RunFrames(1);
        state.ResumeTiming();
    }
    steps->RemoveHandler(&floor);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The share of the 16.7 ms frame one such frame takes (1 is the whole frame).
    constexpr double kFrameSeconds = 0.0167;
    state.counters["frame_share"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FieldStepEffectFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
