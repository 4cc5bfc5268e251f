// The tile route search at its worst: a three-floor 64 x 64 maze whose one way winds through every column
// of each floor (about 2,100 steps a floor), the stairs in the corners, the goal in the far corner of the top
// floor (each flight of stairs leads one way only). Cost per route, and the route's length beside it.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/EngineHost.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/movement/RouteGrid.h"
#include "game/field/movement/TileRouteBuilder.h"

namespace {

constexpr int kMazeSize = 64;
constexpr std::int32_t kPlanar = 0xFF;
constexpr std::int32_t kUp = 256;
constexpr std::int32_t kDown = 512;

class MazeMap final : public game::FieldMapServices {
public:
    MazeMap() {
        for (int floor = 0; floor < 3; ++floor) {
            game::RouteGrid grid(kMazeSize, kMazeSize, kPlanar);
            // A wall in every odd column but the last, open at the bottom or the top by turns: a serpentine.
            for (int x = 1; x < kMazeSize - 1; x += 2) {
                const int gap = (x / 2) % 2 == 0 ? kMazeSize - 1 : 0;
                for (int y = 0; y < kMazeSize; ++y)
                    if (y != gap)
                        grid.Set(x, y, 0);
            }
            grids_.push_back(grid);
        }
        // Floor 0 ends in the far corner, where the stairs lead up; floor 1 leads back to the near corner and
        // up again.
        grids_[0].Set(kMazeSize - 1, kMazeSize - 1, kPlanar | kUp);
        grids_[1].Set(kMazeSize - 1, kMazeSize - 1, kPlanar | kDown);
        grids_[1].Set(0, 0, kPlanar | kUp);
        grids_[2].Set(0, 0, kPlanar | kDown);
    }
    eng::Vector2Int GetMapSize() const override { return {kMazeSize, kMazeSize}; }
    std::vector<game::RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        return grids_;
    }

private:
    std::vector<game::RouteGrid> grids_;
};

void BM_TileRouteThreeFloorMaze(benchmark::State& state) {
    eng::EngineHost host;
    const MazeMap map;
    const eng::Vector3 start{0.0f, 0.0f, 0.0f};
    const eng::Vector3 goal{kMazeSize - 1, kMazeSize - 1, 2.0f};
    std::size_t points = 0;
    for (auto _ : state) {
        const std::vector<eng::Vector3> route = game::TileRouteBuilder::BuildRoute(map, start, goal, true);
        points = route.size();
        benchmark::DoNotOptimize(route.data());
    }
    state.counters["points"] = static_cast<double>(points);
}

}  // namespace

BENCHMARK(BM_TileRouteThreeFloorMaze)->Unit(benchmark::kMillisecond);
