/*
 * Turns the defeated foes' monster records into the battle's list of dropped items. RollDrops
 * sends each record through RollDrop and passes what remains to AddDrop, which merges entries by
 * item id. It empties neither list, so a second call without Clear would add a second set of
 * drops.
 */
#include "game/battle/core/BattleDropTable.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"

namespace game {

void BattleDropTable::RollDrops() {
    for (const MasterRecord* monster : defeated_) {
        const DropEntry entry = RollDrop(monster);
        // Item id 0 covers both a failed chance roll and a picked pair that holds no item.
        if (entry.itemId == 0)
            continue;
        if (RecordLookup::Find<ContentRecord>(entry.itemId) == nullptr) {
            BattleManager::Instance().AddLogLine(
                "BattleDropTable: monster " + std::to_string(monster->GetId()) + " drops item " +
                std::to_string(entry.itemId) + ", which has no record; the drop is left out");
            continue;
        }
        AddDrop(entry);
    }
}

BattleDropTable::DropEntry BattleDropTable::RollDrop(const MasterRecord* monster) {
    if (monster == nullptr)
        throw eng::NullReferenceException("BattleDropTable::RollDrop: no monster record");
    if (!RandomUtil::Chance(monster->GetInt(kDropChanceColumn), 100))
        return {};
    std::array<int, kDropSlots> weights{};
    for (std::size_t slot = 0; slot < weights.size(); ++slot)
        weights[slot] = GameConstants::GetInt(kWeightKeys[slot]);
    const int k = RandomUtil::PickWeighted(weights);
    // A pick outside the eight slots counts as no drop and keeps the column arithmetic below in
    // range.
    if (k < 0 || k >= kDropSlots)
        return {};
    // Pairs lie side by side from column 40: slot 2 reads item 44 and count 45, and the last slot,
    // 7, reads 54 and 55.
    return {monster->GetInt(kFirstDropColumn + 2 * k), monster->GetInt(kFirstDropColumn + 1 + 2 * k)};
}

void BattleDropTable::AddDrop(DropEntry entry) {
    if (entry.itemId != kUnmergedItem) {
        const auto found = std::find_if(drops_.begin(), drops_.end(),
                                        [&](const DropEntry& drop) { return drop.itemId == entry.itemId; });
        if (found != drops_.end()) {
            found->count += entry.count;
            return;
        }
    }
    drops_.push_back(entry);
}

std::int32_t BattleDropTable::SumItem1Counts() const {
    std::int32_t sum = 0;
    for (const DropEntry& drop : drops_)
        if (drop.itemId == kUnmergedItem)
            sum += drop.count;
    return sum;
}

}  // namespace game
