// One frame of the field's actor movement: FieldMoveManager::Update and LateUpdate over 200 actors of mixed
// kinds (standing, marking time, wandering an area, walking a route) on a generated 64 × 64 map, the
// actors' own steps advanced between frames outside the timing. Reported as logic frames per second and
// seconds per actor.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/FieldObjectServices.h"
#include "game/field/render/RectObjectData.h"
#include "game/field/render/RouteData.h"
#include "game/field/render/WalkerData.h"

namespace {

// Generated positions must stay below this: actor columns reach 12 + 49 = 61, and the last route's
// row is 1 + 3 * 19 = 58.
constexpr int kSize = 64;
constexpr int kActors = 200;

// An open map with a wall every seventh tile of every seventh row.
class GeneratedMap : public game::FieldMapServices {
public:
    GeneratedMap() : grid_(kSize, kSize, 0x3FF) {
        // Blocked tiles fall at 3, 10, ... 59 on both axes. Routes cover columns 4 to 9 and the
        // other actors start on rows 1, 13, 25 and 37, so no route point or starting tile is a
        // wall.
        for (int y = 3; y < kSize; y += 7)
            for (int x = 3; x < kSize; x += 7)
                grid_.Set(x, y, 0);
    }
    eng::Vector2Int GetMapSize() const override { return {kSize, kSize}; }
    // Both positions are ignored. Each call builds a new vector with a copy of the grid, so that
    // copying is timed whenever a timed frame asks for it.
    std::vector<game::RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        return {grid_};
    }

private:
    game::RouteGrid grid_;
};

// Every lookup yields null, so no actor is ever reported as blocking and there is no player.
class NoObjects : public game::FieldObjectServices {
public:
    game::FieldActor* FindBlockingObject(const game::FieldActor&) const override { return nullptr; }
    eng::Component* FindObjectById(std::int32_t) const override { return nullptr; }
    game::FieldActor* GetPlayerObject() const override { return nullptr; }
};

class BenchActor : public game::FieldActor {};

void BM_FieldMoveManagerFrame(benchmark::State& state) {
    eng::EngineHost host;
    // A fixed seed gives whatever draws from this generator the same sequence in each run.
    eng::Random::InitState(1);
    GeneratedMap map;
    NoObjects objects;
    std::vector<game::FieldMoveManager::MapObject> mapObjects;
    auto area = std::make_shared<game::RectObjectData>();
    area->id = 1;
    area->area = eng::Rect{-400, -400, 800, 800};
    // Area and route records have no actor, hence the null first member.
    mapObjects.push_back({nullptr, area});
    for (int r = 0; r < 20; ++r) {
        auto route = std::make_shared<game::RouteData>();
        route->id = 100 + r;
        route->isClosed = r % 2 == 0;
        for (int i = 0; i < 6; ++i)
            route->points.push_back(
                map.TileToWorld({static_cast<float>(4 + i), static_cast<float>(1 + 3 * r), 0}));
        mapObjects.push_back({nullptr, route});
    }
    for (int i = 0; i < kActors; ++i) {
        auto* actor = eng::GameObject::Create("Actor")->AddComponent<BenchActor>();
        auto record = std::make_shared<game::WalkerData>();
        record->id = i;
        record->interval = 0.5f;
        record->stepsPerMove = 2;
        record->givesWay = true;
        record->randomStart = true;
        // The kinds take turns, 50 actors each; only 2 and 3 need an area or route id.
        const int kind = i % 4;
        record->movementKind = kind;
        eng::Vector3 tile{static_cast<float>(12 + (i % 50)), static_cast<float>(1 + (i / 50) * 12), 0};
        if (kind == 3) {
            // Route walkers start on their route's first point: i = 7 gives r = 1, id 101 and tile
            // (4, 4). Fifty walkers share 20 routes, so two or three start on the same tile.
            const int r = (i / 4) % 20;
            record->areaOrRouteId = 100 + r;
            tile = eng::Vector3{4, static_cast<float>(1 + 3 * r), 0};
        } else if (kind == 2) {
            record->areaOrRouteId = 1;
        }
        actor->Place(map.TileToWorld(tile), 9, 4);
        actor->SetEntityData(record);
        mapObjects.push_back({actor, record});
    }
    game::FieldMoveManager manager;
    manager.SetServices(&map, &objects);
    // The manager gets the addresses of these locals, so they are declared before it and outlive
    // it.
    manager.Setup(mapObjects, nullptr);
    manager.ResumeAll();
    for (auto _ : state) {
        manager.Update(nullptr);
        manager.LateUpdate(nullptr);
        state.PauseTiming();
        host.RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Inverting the rate gives time over frames times actors: 1,000 frames in 0.5 s is 2.5
    // microseconds per actor.
    state.counters["seconds_per_actor"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kActors,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    manager.Clear();
}
BENCHMARK(BM_FieldMoveManagerFrame);

}  // namespace
