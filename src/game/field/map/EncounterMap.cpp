/*
 * Finds the encounter that applies at a map position and turns a roll into a formation.
 * FillAreaEntry and Build make groups from master rows; the grid takes a position to a cell, and
 * the cell to a zone value and a group. GetEncounterAt joins that value with the area table,
 * unless a fixed group covers the whole map. QueryCell reports nothing until currentGroups is set,
 * which SelectVariant does from the defaults. Groups are shared, so the Dispose methods empty the
 * group objects as well as dropping the pointers.
 */
#include "game/field/map/EncounterMap.h"

#include <cmath>

#include "game/data/master/EncounterGroupRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterData.h"

namespace game {

std::shared_ptr<EncounterGroup> EncounterGroup::Build(const EncounterGroupRecord& record) {
    auto group = std::make_shared<EncounterGroup>();
    group->id = record.GetId();
    // Record pairs and slot numbers count from 1, the array from 0: pair 16 lands in slots[15].
    for (int pair = 1; pair <= kSlotCount; ++pair)
        group->slots[static_cast<std::size_t>(pair - 1)] = {record.GetFormation(pair), record.GetRate(pair)};
    return group;
}

std::int32_t EncounterGroup::PickSlot(std::int32_t value) const {
    // The sum is 64-bit, so 16 large rates cannot overflow it. With rates 0, 250 and 750, the
    // value 250 stops at slot 2 (250 >= 250) and 251 goes on to slot 3 (1000 >= 251).
    std::int64_t cumulative = 0;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::int32_t rate = slots[static_cast<std::size_t>(slot - 1)].rate;
        // Without this skip a value of 0 would pick a leading slot of rate 0, and a negative rate
        // would lower the running sum.
        if (rate <= 0)
            continue;
        cumulative += rate;
        if (cumulative >= value)
            return slot;
    }
    return -1;
}

const FormationRecord* EncounterGroup::GetFormation(std::int32_t slot) const {
    if (slot < 1 || slot > kSlotCount || !MasterData::HasInstance())
        return nullptr;
    const std::int32_t formation = slots[static_cast<std::size_t>(slot - 1)].formation;
    return formation != 0 ? MasterData::Instance()->Get<FormationRecord>(formation) : nullptr;
}

// Asks the table and not just the ids, so the answer is false while there is no master data. Rates
// play no part.
bool EncounterGroup::HasFormations() const {
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (GetFormation(slot) != nullptr)
            return true;
    return false;
}

void EncounterAreaSet::Dispose() {
    // Makes a repeated call do nothing; EncounterGrid::Dispose needs that, as it can reach one set
    // through two pointers.
    if (groups == nullptr)
        return;
    for (auto& [zone, group] : *groups)
        if (group != nullptr)
            group->Clear();
    groups->clear();
    groups = nullptr;
}

void EncounterGrid::SelectVariant(const std::string* name) {
    // The defaults come back before the name is looked at, so an unknown name ends on them. A
    // background override set earlier is lost here; set it after the variant.
    currentGroups = defaultGroups;
    backgroundOverride = 0;
    currentAreas = defaultAreas;
    if (name == nullptr || name->empty())
        return;
    const auto groups = variantGroups.find(*name);
    // The groups decide whether a variant exists: areas stored under a name without groups are
    // ignored, while groups without areas run with the default areas.
    if (groups == variantGroups.end())
        return;
    currentGroups = groups->second;
    if (const auto areas = variantAreas.find(*name); areas != variantAreas.end())
        currentAreas = areas->second;
}

std::int32_t EncounterGrid::CellIndex(const eng::Vector2& position) const {
    const auto x = static_cast<std::int64_t>(std::trunc(position.x));
    const auto y = static_cast<std::int64_t>(std::trunc(position.y));
    // With width 10, position (3.7, 2.9) gives 2 * 10 + 3 = 23. A result beyond 32 bits becomes
    // -1, which the callers treat as outside the cells.
    const std::int64_t index = y * width + x;
    return index < INT32_MIN || index > INT32_MAX ? -1 : static_cast<std::int32_t>(index);
}

void EncounterGrid::QueryCell(
    const eng::Vector2& position,
    const std::function<void(const EncounterGroupPtr&, std::int32_t)>& callback) const {
    if (cellValues == nullptr || currentGroups == nullptr)
        return;
    const std::int32_t index = CellIndex(position);
    EncounterGroupPtr group;
    std::int32_t value = 0;
    if (index >= 0 && static_cast<std::size_t>(index) < cellValues->size()) {
        if (static_cast<std::size_t>(index) < currentGroups->size())
            group = (*currentGroups)[static_cast<std::size_t>(index)];
        value = (*cellValues)[static_cast<std::size_t>(index)];
    }
    // Runs for a cell outside the grid too, with a null group and 0. A group list shorter than the
    // cell values gives a null group beside the cell's real value.
    if (callback)
        callback(group, value);
}

std::int32_t EncounterGrid::GetCellValue(const eng::Vector2& position) const {
    if (cellValues == nullptr)
        return 0;
    const std::int32_t index = CellIndex(position);
    return index >= 0 && static_cast<std::size_t>(index) < cellValues->size()
               ? (*cellValues)[static_cast<std::size_t>(index)]
               : 0;
}

void EncounterGrid::Dispose() {
    const auto disposeAreas = [](const std::shared_ptr<AreaSets>& areas) {
        if (areas != nullptr)
            for (EncounterAreaSet& set : *areas)
                set.Dispose();
    };
    disposeAreas(currentAreas);
    disposeAreas(defaultAreas);
    for (auto& [name, areas] : variantAreas)
        disposeAreas(areas);
    const auto clearGroups = [](const std::shared_ptr<Groups>& groups) {
        if (groups == nullptr)
            return;
        for (EncounterGroupPtr& group : *groups) {
            if (group != nullptr)
                group->Clear();
            group = nullptr;
        }
    };
    // The current groups need no pass of their own, since SelectVariant takes them from these same
    // lists.
    clearGroups(defaultGroups);
    for (auto& [name, groups] : variantGroups)
        clearGroups(groups);
    variantAreas.clear();
    variantGroups.clear();
    cellValues = nullptr;
    defaultAreas = currentAreas = nullptr;
    defaultGroups = currentGroups = nullptr;
}

void EncounterMap::LoadAreaTable(const std::vector<EncounterAreaInfo>& rows) {
    areaTable.clear();
    for (const EncounterAreaInfo& row : rows)
        areaTable[row.kind] = row;
}

std::optional<EncounterAreaEntry> EncounterMap::GetEncounterAt(const eng::Vector2& position) const {
    if (fixedGroup != nullptr)
        return EncounterAreaEntry{fixedArea, fixedGroup, 0};
    if (grid == nullptr)
        return std::nullopt;
    // Stays empty when the grid has no cell values or no current groups; a position outside the
    // cells still yields an entry, one with a null group.
    std::optional<EncounterAreaEntry> entry;
    grid->QueryCell(position, [&](const EncounterGroupPtr& group, std::int32_t value) {
        EncounterAreaEntry made;
        if (const auto it = areaTable.find(value); it != areaTable.end())
            made.area = it->second;
        made.group = group;
        made.backgroundOverride = grid->backgroundOverride;
        entry = made;
    });
    return entry;
}

void EncounterMap::FillAreaEntry(const MasterData* data, std::int32_t areaId,
                                 const std::vector<std::pair<std::int32_t, std::int32_t>>& zoneGroups,
                                 EncounterAreaSet& set) {
    set.areaId = areaId;
    // A fresh map replaces the old one, so filling a set again does not mix in earlier zones. A
    // zone whose group is not found keeps its key with a null group.
    set.groups = std::make_shared<std::map<std::int32_t, EncounterGroupPtr>>();
    for (const auto& [zone, groupId] : zoneGroups) {
        EncounterGroupPtr group;
        if (const EncounterGroupRecord* row =
                data != nullptr ? data->Get<EncounterGroupRecord>(groupId) : nullptr)
            group = EncounterGroup::Build(*row);
        (*set.groups)[zone] = group;
    }
}

void EncounterMap::Dispose() {
    if (fixedGroup != nullptr)
        fixedGroup->Clear();
    fixedGroup = nullptr;
    if (grid != nullptr)
        grid->Dispose();
    grid = nullptr;
    areaTable.clear();
}

}  // namespace game
