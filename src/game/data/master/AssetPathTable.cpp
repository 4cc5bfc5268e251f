/*
 * Keeps the asset group names in two static nested maps, which Build fills from the master data
 * and GetName reads. The built_ flag tells a table that was never built, where GetName throws,
 * from a name that is merely absent, where it answers the empty text. Clear returns to the unbuilt
 * state, so Build has to run again before the next lookup.
 */
#include "game/data/master/AssetPathTable.h"

#include "engine/core/Errors.h"
#include "game/data/master/AssetPathRecord.h"
#include "game/data/master/MasterData.h"

namespace game {

AssetPathTable::Table AssetPathTable::tables_[2];
bool AssetPathTable::built_ = false;

void AssetPathTable::Build(const MasterData& data) {
    Clear();
    // Set before the records are read, so GetName answers even when there are no records or a bad
    // one stops the loop.
    built_ = true;
    const auto* records = data.GetAll<AssetPathRecord>();
    if (records == nullptr)
        return;
    for (const AssetPathRecord& record : *records) {
        // Records number the tables from 1, the array from 0: a record with 2 here goes to
        // tables_[1], which GetName reads as table 1.
        const std::int32_t number = record.GetInt(3);
        if (number != 1 && number != 2)
            throw eng::IndexOutOfRangeException("AssetPathTable::Build: asset path record " +
                                                std::to_string(record.GetId()) + " names table " +
                                                std::to_string(number) + " (1 or 2)");
        // The first record of a pair wins.
        tables_[number - 1][record.GetInt(1)].emplace(record.GetInt(2), record.GetString(0));
    }
}

// Counts ids, not groups: ids 5 and 6 in one group and id 5 in another give 3.
std::size_t AssetPathTable::GetPairCount() {
    std::size_t count = 0;
    for (const Table& table : tables_)
        for (const auto& [groupId, names] : table)
            count += names.size();
    return count;
}

void AssetPathTable::Clear() {
    for (Table& table : tables_)
        table.clear();
    built_ = false;
}

std::string AssetPathTable::GetName(std::int32_t groupId, std::int32_t id, std::uint8_t table) {
    if (!built_)
        throw eng::InvalidOperationException("AssetPathTable::GetName: the table is not built");
    if (table >= 2)
        throw eng::IndexOutOfRangeException("AssetPathTable::GetName: table " + std::to_string(table) +
                                            " (0 or 1)");
    const Table& names = tables_[table];
    const auto group = names.find(groupId);
    if (group == names.end())
        return {};
    const auto name = group->second.find(id);
    return name == group->second.end() ? std::string() : name->second;
}

std::string AssetPathTable::GetFixedName(std::int32_t id) {
    switch (id) {
        case 401:
            return "condition_401";
        case 402:
            return "condition_402";
        case 403:
            return "condition_403";
        default:
            return {};
    }
}

}  // namespace game
