/*
 * Starts and resets groups of tile animations as a position moves between numbered areas. Build
 * cuts one id grid per sorting layer out of the map's extra layers and collects the tile groups
 * under the same ids. For each move EnterArea has to run before LeaveOtherAreas: the first starts
 * the new area's group while currentArea_ still holds the old id, the second then takes over the
 * new id and resets the rest.
 */
#include "game/field/map/AreaAnimationMap.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/TileGroup.h"

namespace game {

void AreaAnimationMap::Build(const FieldEntity& map) {
    idGrids_.clear();
    if (groups_ == nullptr)
        groups_ = std::make_unique<std::map<std::int32_t, std::shared_ptr<TileGroup>>>();
    groups_->clear();
    marked_.clear();
    const std::shared_ptr<FieldMapView>& view = map.GetMapView();
    if (view == nullptr || view->extraMap == nullptr) {
        ready_ = false;
        return;
    }
    ready_ = true;
    // -1 means no area has been entered since this build.
    currentArea_ = -1;
    const MapRect& area = view->area;
    const TileMapDocument* tileMap = view->GetMapData();
    const std::int64_t stride = tileMap != nullptr ? tileMap->width : area.width;
    width_ = area.width;
    height_ = area.height;
    for (const MapLayerRecord& layer : view->extraMap->layers) {
        const std::int32_t key = SortingLayerUtil::NameToLayer(layer.name);
        if (idGrids_.contains(key))
            throw eng::ArgumentException(
                fmt::format("AreaAnimationMap: a second area layer '{}' of layer {} in map '{}'", layer.name,
                            key, view->name));
        std::vector<std::int32_t> grid(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        for (std::int32_t r = 0; r < height_; ++r)
            for (std::int32_t c = 0; c < width_; ++c) {
                // Layer data spans the whole map, the grid just the view's rectangle: with stride
                // 100, area.x 10 and area.y 20, r 1 and c 2 read cell 10 + 21 * 100 + 2 = 2112.
                const std::int64_t index = area.x + (area.y + r) * stride + c;
                if (index < 0 || static_cast<std::size_t>(index) >= layer.data.size())
                    throw eng::IndexOutOfRangeException(
                        fmt::format("AreaAnimationMap: the area layer '{}' of map '{}' has no cell {}",
                                    layer.name, view->name, index));
                grid[static_cast<std::size_t>(r * width_ + c)] = layer.data[static_cast<std::size_t>(index)];
            }
        idGrids_.emplace(key, std::move(grid));
    }
    if (map.tileGroups != nullptr)
        for (const auto& [id, part] : *map.tileGroups) {
            // Parts of another type are skipped; the kept groups are shared with the map and begin
            // stopped.
            auto group = std::dynamic_pointer_cast<TileGroup>(part);
            if (group == nullptr)
                continue;
            groups_->emplace(id, group);
            Stop(*group);
        }
}

const std::int32_t* AreaAnimationMap::Cell(std::int32_t column, std::int32_t row, std::int32_t layer) const {
    if (!ready_ || column < 0 || column >= width_ || row < 0 || row >= height_)
        return nullptr;
    const auto it = idGrids_.find(layer);
    if (it == idGrids_.end())
        return nullptr;
    return &it->second[static_cast<std::size_t>(column + row * width_)];
}

bool AreaAnimationMap::IsInArea(std::int32_t column, std::int32_t row, std::int32_t layer) const {
    const std::int32_t* id = Cell(column, row, layer);
    return id != nullptr && *id > 0;
}

void AreaAnimationMap::LeaveOtherAreas(std::int32_t column, std::int32_t row, std::int32_t layer) {
    const std::int32_t* cell = Cell(column, row, layer);
    if (cell == nullptr || *cell == currentArea_)
        return;
    currentArea_ = *cell;
    if (groups_ == nullptr)
        return;
    // Id 0 counts as a change too, so stepping onto a cell outside the areas resets every group
    // with another id.
    for (const auto& [id, group] : *groups_)
        if (id != currentArea_)
            Stop(*group);
}

void AreaAnimationMap::EnterArea(std::int32_t column, std::int32_t row, std::int32_t layer) {
    const std::int32_t* cell = Cell(column, row, layer);
    if (cell == nullptr || *cell == currentArea_)
        return;
    const std::int32_t id = *cell;
    // Only the first entry sets the id here. Later, going from 2 to 5 plays group 5 and leaves 2
    // for LeaveOtherAreas to replace.
    if (currentArea_ == -1)
        currentArea_ = id;
    if (groups_ == nullptr)
        return;
    const auto it = groups_->find(id);
    if (it != groups_->end())
        Play(*it->second);
}

void AreaAnimationMap::Clear() {
    idGrids_.clear();
    if (groups_ != nullptr)
        groups_->clear();
}

// Unlike Clear, this leaves the id grids, so IsInArea still answers; Build allocates the group map
// again.
void AreaAnimationMap::Release() {
    if (groups_ != nullptr)
        groups_->clear();
    groups_.reset();
}

void AreaAnimationMap::Play(TileGroup& group) {
    for (const auto& counter : group.groupCells) {
        counter->Start();
        counter->Advance(static_cast<float>(counter->totalDuration));
    }
}

void AreaAnimationMap::Stop(TileGroup& group) {
    for (const auto& counter : group.groupCells)
        counter->Reset();
}

}  // namespace game
