#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/field/map/MapEntityParts.h"

namespace game {

class EncounterGroupRecord;

class FormationRecord;
class MasterData;

// One encounter group row: its id and the formation and rate (in thousandths) of each of its 16 slots.
// Rolls run from 1 to 1000: the slots with a rate above 0 take the rolls up to their running sum in slot
// order, so rates 300, 0 and 200 give slot 1 for 1-300 and slot 3 for 301-500. A slot's rate and its
// formation are independent: a slot may have a rate and no formation.
class EncounterGroup {
public:
    static constexpr int kSlotCount = 16;
    struct Slot {
        std::int32_t formation = 0;
        std::int32_t rate = 0;
    };

    static std::shared_ptr<EncounterGroup> Build(const EncounterGroupRecord& record);
    void Clear() { slots = {}; }
    // The slot (1-16) of the first running sum at or above the value; -1 when every sum lies below it.
    std::int32_t PickSlot(std::int32_t value) const;
    // The formation record of the slot's formation id; null for slot -1, a formation id of 0 or one the
    // formation table lacks.
    const FormationRecord* GetFormation(std::int32_t slot) const;
    // Some slot has a formation in the table.
    bool HasFormations() const;

    std::int32_t id = 0;
    std::array<Slot, kSlotCount> slots{};
};

using EncounterGroupPtr = std::shared_ptr<EncounterGroup>;

// An area kind with what one step adds to the encounter counter and its battle background.
struct EncounterAreaInfo {
    std::int32_t kind = 0;
    std::int32_t stepWeight = 0;
    std::int32_t background = 0;
};

// What applies at a position: the area (none when the area table has no row for the cell's value), the
// group, and a background override (0 for none).
struct EncounterAreaEntry {
    std::optional<EncounterAreaInfo> area;
    EncounterGroupPtr group;
    std::int32_t backgroundOverride = 0;
};

// The groups of one encounter area by zone value (a group is null when its id has no row).
struct EncounterAreaSet {
    std::int32_t areaId = 0;
    std::array<std::int32_t, 4> rect{};
    std::shared_ptr<std::map<std::int32_t, EncounterGroupPtr>> groups;

    void Dispose();
};

// The per-cell encounter data of a map: each cell's zone value and group, by default and per named variant,
// one variant current at a time. Cell of a position: x and y truncated towards zero, index y x width + x; an
// index outside the cells answers no group and zone 0 (so x -1 reads the final cell of the row above).
class EncounterGrid {
public:
    using Groups = std::vector<EncounterGroupPtr>;
    using AreaSets = std::vector<EncounterAreaSet>;

    void SetOrigin(std::int32_t x, std::int32_t y) {
        originX = x;
        originY = y;
    }
    void SetSize(std::int32_t cellsWide, std::int32_t cellsHigh) {
        width = cellsWide;
        height = cellsHigh;
    }
    void SetLayerSize(std::int32_t columns, std::int32_t rows) {
        layerColumns = columns;
        layerRows = rows;
    }
    void SetCellValues(std::shared_ptr<std::vector<std::int32_t>> values) { cellValues = std::move(values); }
    void SetBackgroundOverride(std::int32_t value) { backgroundOverride = value; }
    void SetDefaults(std::shared_ptr<Groups> groups, std::shared_ptr<AreaSets> areas) {
        defaultGroups = std::move(groups);
        defaultAreas = std::move(areas);
    }
    void AddVariantGroups(const std::string& name, std::shared_ptr<Groups> groups) {
        variantGroups[name] = std::move(groups);
    }
    void AddVariantAreas(const std::string& name, std::shared_ptr<AreaSets> areas) {
        variantAreas[name] = std::move(areas);
    }
    // The defaults again (background override 0), then the named variant's groups and areas where stored.
    void SelectVariant(const std::string* name);
    void QueryCell(const eng::Vector2& position,
                   const std::function<void(const EncounterGroupPtr&, std::int32_t)>& callback) const;
    std::int32_t GetCellValue(const eng::Vector2& position) const;
    std::int32_t CellIndex(const eng::Vector2& position) const;
    void Dispose();

    std::int32_t layerColumns = 0;
    std::int32_t layerRows = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::shared_ptr<std::vector<std::int32_t>> cellValues;
    std::shared_ptr<AreaSets> defaultAreas;
    std::map<std::string, std::shared_ptr<AreaSets>> variantAreas;
    std::shared_ptr<AreaSets> currentAreas;
    std::shared_ptr<Groups> defaultGroups;
    std::map<std::string, std::shared_ptr<Groups>> variantGroups;
    std::shared_ptr<Groups> currentGroups;
    std::int32_t backgroundOverride = 0;
    std::int32_t originX = 0;
    std::int32_t originY = 0;
};

// A map's encounters (the built map's tile grid record): its step range, its area table, a fixed encounter
// for the whole map or a grid.
class EncounterMap final : public MapEntityPart {
public:
    explicit EncounterMap(eng::Vector2Int range) : stepRange(range) {}

    // The area table from the area rows (kind, step weight, background), a later row of a kind replacing an
    // earlier one.
    void LoadAreaTable(const std::vector<EncounterAreaInfo>& rows);
    void SetFixedEncounter(EncounterGroupPtr group, EncounterAreaInfo area) {
        fixedGroup = std::move(group);
        fixedArea = area;
    }
    void SetGrid(std::shared_ptr<EncounterGrid> value) { grid = std::move(value); }
    std::optional<EncounterAreaEntry> GetEncounterAt(const eng::Vector2& position) const;
    std::int32_t GetCellValue(const eng::Vector2& position) const {
        return grid != nullptr ? grid->GetCellValue(position) : 0;
    }
    // The set of one area: its id and, for each (zone value, group id) pair in order, the group of that id
    // in the master data given (null when its group table lacks it or there is none; a later pair of a zone
    // value replaces an earlier one). It reads only what it is handed, so a worker thread may call it.
    static void FillAreaEntry(const MasterData* data, std::int32_t areaId,
                              const std::vector<std::pair<std::int32_t, std::int32_t>>& zoneGroups,
                              EncounterAreaSet& set);
    void Release() override { Dispose(); }
    void Dispose();

    eng::Vector2Int stepRange;
    std::map<std::int32_t, EncounterAreaInfo> areaTable;
    EncounterGroupPtr fixedGroup;
    EncounterAreaInfo fixedArea;
    std::shared_ptr<EncounterGrid> grid;
};

// The encounter overlay of a built map: its encounter level and, per layer of the map's overlay part, the
// layer's cell values over the map's area (row by row, area cell (x, y) at y * width + x; 0 where the layer
// has no data).
class EncounterArea final : public MapEntityPart {
public:
    explicit EncounterArea(std::int32_t encounterLevel) : level(encounterLevel) {}

    template <class Layers>
    void Setup(const Layers& layers, std::int32_t areaX, std::int32_t areaY, std::int32_t areaWidth,
               std::int32_t areaHeight) {
        width = std::max(areaWidth, 0);
        height = std::max(areaHeight, 0);
        cells.clear();
        for (const auto& layer : layers) {
            std::vector<std::int32_t> values(static_cast<std::size_t>(width) *
                                             static_cast<std::size_t>(height));
            for (std::int32_t y = 0; y < height; ++y)
                for (std::int32_t x = 0; x < width; ++x) {
                    const std::int64_t index = static_cast<std::int64_t>(areaX + x) +
                                               static_cast<std::int64_t>(areaY + y) * layer.width;
                    if (areaX + x < layer.width && index >= 0 &&
                        static_cast<std::size_t>(index) < layer.data.size())
                        values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)] = layer.data[static_cast<std::size_t>(index)];
                }
            cells.push_back(std::move(values));
        }
    }
    // The value of layer `layer` at area cell (x, y); 0 outside the area or for a layer it does not have.
    std::int32_t GetCell(std::size_t layer, std::int32_t x, std::int32_t y) const {
        if (layer >= cells.size() || x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return cells[layer][static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)];
    }
    void Release() override { cells.clear(); }

    std::int32_t level = 1;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::vector<std::int32_t>> cells;
};

}  // namespace game
