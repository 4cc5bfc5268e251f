/*
 * Keeps the counts in one shared object, where Add and Get check the table number before touching
 * a table.
 */
#include "game/battle/core/BattleRecordStore.h"

#include <string>

#include "engine/core/Errors.h"

namespace game {

namespace {

void RequireTable(std::size_t table) {
    // The index is unsigned, so a negative number converted to it also fails here.
    if (table >= BattleRecordStore::kTableCount)
        throw eng::ArgumentOutOfRangeException("BattleRecordStore: table " + std::to_string(table) +
                                               " (0 to 3)");
}

}  // namespace

BattleRecordStore& BattleRecordStore::Instance() {
    static BattleRecordStore store;
    return store;
}

void BattleRecordStore::Add(std::size_t table, std::int32_t key, std::int32_t amount) {
    RequireTable(table);
    // A new key starts at 0. Even an amount of 0 creates the entry, after which IsEmpty returns
    // false.
    tables_[table][key] += amount;
}

const BattleRecordStore::Table& BattleRecordStore::Get(std::size_t table) const {
    RequireTable(table);
    return tables_[table];
}

void BattleRecordStore::Clear() {
    for (Table& table : tables_)
        table.clear();
}

bool BattleRecordStore::IsEmpty() const {
    for (const Table& table : tables_)
        if (!table.empty())
            return false;
    return true;
}

}  // namespace game
