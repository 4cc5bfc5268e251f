/*
 * Answers two questions about an item by reading fixed int columns of its kind detail records; it
 * keeps no state and leaves rolling and consuming to the caller.
 */
#include "game/battle/core/BattleItemRules.h"

#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {
constexpr std::int32_t kUsableKind = 1;
constexpr int kNonConsumedColumn = 17;
constexpr int kUseRateColumn = 7;
constexpr int kThirdRateColumn = 11;
constexpr int kEquipmentRateColumn = 13;
}  // namespace

bool BattleItemRules::IsNonConsumed(const OwnedItem& item) {
    return item.GetKind() == kUsableKind && item.GetKindOneDetail() != nullptr &&
           item.GetKindOneDetail()->GetInt(kNonConsumedColumn) == 1;
}

std::int32_t BattleItemRules::SuccessRate(const OwnedItem& item) {
    // The first record present decides alone, whatever GetKind says: with 80 in the use record and
    // 50 in the equipment record the answer is 80, and a stored 0 does not fall through.
    if (item.GetKindOneDetail() != nullptr)
        return item.GetKindOneDetail()->GetInt(kUseRateColumn);
    if (item.GetKindThreeDetail() != nullptr)
        return item.GetKindThreeDetail()->GetInt(kThirdRateColumn);
    if (item.GetKindTwoDetail() != nullptr)
        return item.GetKindTwoDetail()->GetInt(kEquipmentRateColumn);
    return -1;
}

}  // namespace game
