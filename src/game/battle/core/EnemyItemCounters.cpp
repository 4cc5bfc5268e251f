/*
 * Keeps two independent tallies, uses per record and takings per foe, and reads item ids out of a
 * monster record. A foe's key enters its tally through CountUpTo alone; TryCountUpTo raises a key
 * that is already there and reports whether the limit is reached. The item lookups are static and
 * touch neither tally, and they share one column reader so that a bad record fails with the caller
 * and record named.
 */
#include "game/battle/core/EnemyItemCounters.h"

#include <string>

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"

namespace game {

namespace {

// Catches the plain index error and throws it again with the calling method and the record's id in
// front, so a faulty data row can be found from the message.
std::int32_t ItemColumn(const MasterRecord* monster, int column, const char* caller) {
    if (monster == nullptr)
        throw eng::NullReferenceException(std::string("EnemyItemCounters::") + caller +
                                          ": no monster record");
    try {
        return monster->GetInt(column);
    } catch (const eng::IndexOutOfRangeException& error) {
        throw eng::IndexOutOfRangeException("EnemyItemCounters::" + std::string(caller) +
                                            ": monster record " + std::to_string(monster->GetId()) + ": " +
                                            error.what());
    }
}

}  // namespace

void EnemyItemCounters::Clear() {
    recordCounts_.clear();
    enemyCounts_.clear();
}

void EnemyItemCounters::CountRecord(std::int32_t recordId) {
    ++recordCounts_[recordId];
}

void EnemyItemCounters::CountUpTo(std::int32_t enemyKey, std::int32_t limit) {
    const auto found = enemyCounts_.find(enemyKey);
    // A new key starts at 1 whatever the limit, so even a limit of 0 leaves a count of 1.
    if (found == enemyCounts_.end()) {
        enemyCounts_.emplace(enemyKey, 1);
        return;
    }
    if (found->second < limit)
        ++found->second;
}

bool EnemyItemCounters::TryCountUpTo(std::int32_t enemyKey, std::int32_t limit) {
    const auto found = enemyCounts_.find(enemyKey);
    if (found == enemyCounts_.end())
        return false;
    // With a limit of 3, a count of 2 becomes 3 and answers true; further calls leave it at 3 and
    // still answer true.
    if (found->second < limit)
        ++found->second;
    return found->second >= limit;
}

std::int32_t EnemyItemCounters::GetItemId(const MasterRecord* monster, std::int32_t itemType) {
    if (itemType < 1 || itemType > 4) {
        // A type outside 1 to 4 reads no column, so the null test is made here to keep a missing
        // record an error for every type.
        if (monster == nullptr)
            throw eng::NullReferenceException("EnemyItemCounters::GetItemId: no monster record");
        return 0;
    }
    return ItemColumn(monster, kFirstItemColumn + itemType - 1, "GetItemId");
}

std::vector<std::int32_t> EnemyItemCounters::GetItemIdsByChance(const MasterRecord* monster,
                                                                std::int32_t chance) {
    // Every column is read first, so a short record fails whatever the chance.
    const std::int32_t first = ItemColumn(monster, kFirstItemColumn, "GetItemIdsByChance");
    const std::int32_t last = ItemColumn(monster, kFirstItemColumn + 3, "GetItemIdsByChance");
    std::vector<std::int32_t> ids;
    if (chance > 0)
        ids.push_back(first);
    if (chance > kSecondTypeChance)
        ids.push_back(ItemColumn(monster, kFirstItemColumn + 1, "GetItemIdsByChance"));
    if (chance > kThirdTypeChance)
        ids.push_back(ItemColumn(monster, kFirstItemColumn + 2, "GetItemIdsByChance"));
    // A chance of 99 lists all four types, while 100 lists only the first three.
    if (chance == kFourthTypeChance)
        ids.push_back(last);
    return ids;
}

}  // namespace game
