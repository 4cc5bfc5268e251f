// Tap-to-move on a 128 x 128 map that loops across: a held pointer that keeps moving re-plans the route each
// time (what a held pointer costs at most every 0.1 s), between a tile 30 to the right of the actor and one
// 28 to its left, beyond the map's left edge (its copy round the loop). Cost per route.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/movement/RouteGrid.h"
#include "game/field/view/CellFlagUtil.h"
#include "game/field/view/TapMoveHandler.h"

namespace {

constexpr int kTapMapSize = 128;
constexpr std::int32_t kTapPlanar = 0xFF;

class LoopingMap final : public game::FieldMapServices {
public:
    LoopingMap() {
        game::RouteGrid grid(kTapMapSize, kTapMapSize, kTapPlanar);
        // Walls every eighth column with a gap in the middle, so routes bend.
        for (int x = 4; x < kTapMapSize; x += 8)
            for (int y = 0; y < kTapMapSize; ++y)
                if (y != kTapMapSize / 2)
                    grid.Set(x, y, 0);
        floors_ = std::vector<game::RouteGrid>(3, grid);
        grids_ = game::CellFlagUtil::RepeatGrids(floors_, 3, 1);
    }
    eng::Vector2Int GetMapSize() const override { return {kTapMapSize, kTapMapSize}; }
    eng::Rect GetLoopRect() const override { return {-8.0f * kTapMapSize, 0.0f, 16.0f * kTapMapSize, 0.0f}; }
    std::vector<game::RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        return grids_;
    }
    const std::vector<game::RouteGrid>& Floors() const { return floors_; }

private:
    std::vector<game::RouteGrid> floors_;
    std::vector<game::RouteGrid> grids_;
};

class BenchTapHandler final : public game::TapMoveHandler {
public:
    const LoopingMap* map = nullptr;

protected:
    const game::FieldMapServices* MapServices() const override { return map; }
    std::vector<game::RouteGrid> FloorGrids(const eng::Vector3&) const override { return map->Floors(); }
    eng::Rect LoopRect() const override { return map->GetLoopRect(); }
};

class Walker final : public game::FieldActor {};

void BM_TapMoveHeldPointerReplan(benchmark::State& state) {
    eng::EngineHost host;
    const LoopingMap map;
    auto* handler = eng::GameObject::Create("Tap")->AddComponent<BenchTapHandler>();
    handler->map = &map;
    auto* actor = eng::GameObject::Create("Walker")->AddComponent<Walker>();
    actor->gameObject()->set_layer(9);
    actor->transform()->set_position(map.TileToWorld({10.0f, 60.0f, 0.0f}));
    actor->routeFlag = true;
    handler->SetActor(actor);
    handler->SetActive(true);
    const eng::Vector3 a = map.TileToWorld({40.0f, 70.0f, 0.0f});
    const eng::Vector3 b = map.TileToWorld({-18.0f, 50.0f, 0.0f});
    bool first = true;
    std::size_t points = 0;
    for (auto _ : state) {
        const eng::Vector3& at = first ? a : b;
        first = !first;
        handler->SelectPoint({at.x, at.y});
        points = handler->GetRoute().size();
        benchmark::DoNotOptimize(handler->GetRoute().data());
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["routes"] = static_cast<double>(handler->GetPlanCount());
}

}  // namespace

BENCHMARK(BM_TapMoveHeldPointerReplan)->Unit(benchmark::kMillisecond);
