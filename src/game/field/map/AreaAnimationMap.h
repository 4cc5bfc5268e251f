#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace game {

class FieldEntity;
class TileGroup;

// The areas of a map (rooms, roofs, shop corners): the map's extra part has layers whose cell values are
// area ids, and each area id owns a tile group whose animations run while the player is inside the area and
// are reset when the player is elsewhere. Keeps, per object layer, the grid of area ids over the map's area
// rectangle and switches the groups as the player's cell changes. Beside it, the set of tiles the field has
// marked (x, y, layer), cleared by Build. Main thread only.
class AreaAnimationMap {
public:
    // Rebuilds the grids and groups from the map; a map without an extra part has no areas (every query then
    // answers nothing). Two area layers of the same object layer are an ArgumentException naming it; a layer
    // shorter than the area rectangle an IndexOutOfRangeException.
    void Build(const FieldEntity& map);
    // Whether the cell of the layer's grid lies in an area (id above 0).
    bool IsInArea(std::int32_t column, std::int32_t row, std::int32_t layer) const;
    // At the end of a step: the cell's area becomes the current one and every other group is stopped.
    void LeaveOtherAreas(std::int32_t column, std::int32_t row, std::int32_t layer);
    // Before a step (or after a warp or a build): plays the group of the cell's area when it is not the
    // current one; the first area entered becomes the current one.
    void EnterArea(std::int32_t column, std::int32_t row, std::int32_t layer);
    void Clear();
    void Release();

    void MarkTile(std::int32_t x, std::int32_t y, std::int32_t layer) { marked_.emplace(x, y, layer); }
    bool IsTileMarked(std::int32_t x, std::int32_t y, std::int32_t layer) const {
        return marked_.contains({x, y, layer});
    }

    bool IsReady() const { return ready_; }
    std::int32_t GetCurrentArea() const { return currentArea_; }

    // Starts every counter of the group and advances it once by its own length.
    static void Play(TileGroup& group);
    // Resets every counter of the group.
    static void Stop(TileGroup& group);

private:
    // The cell's id, or nothing outside the rectangle, before a build or on a layer without a grid.
    const std::int32_t* Cell(std::int32_t column, std::int32_t row, std::int32_t layer) const;

    std::map<std::int32_t, std::vector<std::int32_t>> idGrids_;
    std::unique_ptr<std::map<std::int32_t, std::shared_ptr<TileGroup>>> groups_ =
        std::make_unique<std::map<std::int32_t, std::shared_ptr<TileGroup>>>();
    bool ready_ = false;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t currentArea_ = -1;
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> marked_;
};

}  // namespace game
