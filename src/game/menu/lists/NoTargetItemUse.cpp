/*
 * Follows an item through its detail record to its effect set, and hands it to the party rules
 * when the first effect has kind kKind; Use repeats the test of Applies, so it can be called
 * without it.
 */
#include "game/menu/lists/NoTargetItemUse.h"

#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"

namespace game {

const EffectSetRecord* NoTargetItemUse::EffectSetOf(const OwnedItem* item) {
    const ItemRecord* detail = item != nullptr ? item->GetKindOneDetail() : nullptr;
    const std::int32_t setId = detail != nullptr ? detail->GetEffectSetId() : 0;
    return setId != 0 ? RecordLookup::Find<EffectSetRecord>(setId) : nullptr;
}

bool NoTargetItemUse::Applies(const OwnedItem* item) {
    const EffectSetRecord* set = EffectSetOf(item);
    return set != nullptr && set->GetEffectKindId(0) == kKind;
}

void NoTargetItemUse::Use(const OwnedItem& item, std::int32_t characterId, const Done& done) {
    const EffectSetRecord* set = EffectSetOf(&item);
    if (set == nullptr || set->GetEffectKindId(0) != kKind || !PartyRules::IsUsableInField(&item))
        return;
    const std::int32_t value = set->GetEffectParameter(0, 0);
    // The lambda captures copies of done, value and characterId, so it does not depend on Use's
    // arguments still being alive when it runs.
    PartyRules::UseLearnItem(item.GetId(), [done, value, characterId](bool used) {
        if (done)
            done(used, value, characterId);
    });
}

}  // namespace game
