/*
 * Turns the party actor's equipment into extra result appliers. Each entry leads to an effect set,
 * whose appliers are created, tied to that entry and added to one list in equipment order.
 */
#include "game/battle/apply/EquipmentAppliersResultApplier.h"

#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/BattleRules.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

void EquipmentAppliersResultApplier::AppendAppliersOf(const std::shared_ptr<OwnedItem>& entry,
                                                      EntryList& list) {
    // An entry whose value matches no effect set adds nothing and leaves the list as it was.
    const EffectSetRecord* set = RecordLookup::Find<EffectSetRecord>(GetRecordValue(entry.get()));
    if (set == nullptr)
        return;
    for (auto& applier : ActionTaskProvider::CreateResultAppliers(set)) {
        // Bound before the move, after which the local pointer is empty.
        applier->SetSourceEntry(entry);
        list.push_back(std::move(applier));
    }
}

ActionResultHandler::EntryList EquipmentAppliersResultApplier::GetExtraAppliers(BattleAction& action) const {
    EntryList extra;
    // The foe test stands first, so the rules are asked only about party actors.
    if (BattleUtility::IsNotPartyUnit(action.actor) || !BattleRules::Current().AllowsEquipmentEffects(action))
        return extra;
    const OwnedCharacter* character = action.actor->GetCharacter();
    if (character == nullptr)
        return extra;
    for (const auto& [slot, entry] : character->Equipment())
        if (entry != nullptr)
            AppendAppliersOf(entry, extra);
    return extra;
}

}  // namespace game
