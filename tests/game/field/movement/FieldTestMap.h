#pragma once

#include <vector>

#include "game/field/movement/FieldMapServices.h"
#include "game/field/movement/RouteGrid.h"

namespace field_test {

// A map of the given size whose route grids the test sets (open on every floor, every direction, by
// default).
class TestMap : public game::FieldMapServices {
public:
    static constexpr std::int32_t kOpen = 0x3FF;

    TestMap(int width, int height, int floors = 1) : size_(width, height) {
        for (int floor = 0; floor < floors; ++floor)
            grids.emplace_back(width, height, kOpen);
    }
    eng::Vector2Int GetMapSize() const override { return size_; }
    std::vector<game::RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        return grids;
    }
    // Closes a cell: nothing may enter or leave it.
    void Wall(int x, int y, int floor = 0) { grids[static_cast<std::size_t>(floor)].Set(x, y, 0); }

    std::vector<game::RouteGrid> grids;

private:
    eng::Vector2Int size_;
};

}  // namespace field_test
