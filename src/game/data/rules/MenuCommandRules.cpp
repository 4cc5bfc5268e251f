#include "game/data/rules/MenuCommandRules.h"

#include "game/data/master/MasterData.h"

namespace game {

std::int32_t MenuCommandRules::GetCategory(const MasterRecord* record) {
    constexpr int kKindColumn = 4;
    constexpr std::int32_t kNone = -1;
    const std::int32_t key = record == nullptr ? kNone : record->GetInt(kKindColumn);
    if (!MasterData::HasInstance())
        return kNone;
    const RecordDictionary<CategoryRecord>* categories = MasterData::Instance()->GetAll<CategoryRecord>();
    if (categories == nullptr)
        return kNone;
    for (const CategoryRecord& category : *categories)
        if (category.GetInt(1) == key)
            return category.GetInt(2);
    return kNone;
}

}  // namespace game
