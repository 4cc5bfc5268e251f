#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace game {

class MasterRecord;

// What a battle has counted per foe: how often a record was used (by record id) and, per foe (the key is
// monster id x 100 + formation slot), how often something was taken from it, so that a result can ask
// whether an item was taken already. Also the item ids of a monster record's four item types (its ints 56 to
// 59). The battle manager holds one, made at set-up and emptied at its reset. Main thread only.
class EnemyItemCounters {
public:
    static constexpr int kFirstItemColumn = 56;
    // The chance above which each further item type is listed; type 4 only at exactly 99.
    static constexpr std::int32_t kSecondTypeChance = 30;
    static constexpr std::int32_t kThirdTypeChance = 70;
    static constexpr std::int32_t kFourthTypeChance = 99;

    void Clear();
    void CountRecord(std::int32_t recordId);
    // Adds the key at 1 when absent, else raises it by 1 while it is below the limit.
    void CountUpTo(std::int32_t enemyKey, std::int32_t limit);
    // False for an absent key, which stays absent; otherwise raises the count while it is below the limit and
    // answers whether it has reached the limit.
    bool TryCountUpTo(std::int32_t enemyKey, std::int32_t limit);
    // The item id of type 1 to 4; 0 for any other type. A null record is a NullReferenceException and a
    // record without the column an IndexOutOfRangeException, both naming the record.
    static std::int32_t GetItemId(const MasterRecord* monster, std::int32_t itemType);
    // Type 1 when the chance is above 0, 2 above 30, 3 above 70 and 4 at exactly 99, in that order.
    static std::vector<std::int32_t> GetItemIdsByChance(const MasterRecord* monster, std::int32_t chance);

    const std::map<std::int32_t, std::int32_t>& GetRecordCounts() const { return recordCounts_; }
    const std::map<std::int32_t, std::int32_t>& GetEnemyCounts() const { return enemyCounts_; }

private:
    std::map<std::int32_t, std::int32_t> recordCounts_;
    std::map<std::int32_t, std::int32_t> enemyCounts_;
};

}  // namespace game
