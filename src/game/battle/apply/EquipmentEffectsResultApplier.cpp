/*
 * Collects the result appliers of the party actor's equipment, narrowed for item actions, and then
 * drops repeated kind 14 appliers. The result keeps the order in which the equipment was walked.
 */
#include "game/battle/apply/EquipmentEffectsResultApplier.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/battle/apply/DuplicateKind14Comparer.h"
#include "game/battle/core/ActionTaskProvider.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

ActionResultHandler::EntryList EquipmentEffectsResultApplier::GetEquipmentAppliers(
    const BattleAction& action) const {
    EntryList collected;
    if (BattleUtility::IsNotPartyUnit(action.actor))
        return collected;
    const OwnedCharacter* character = action.actor->GetCharacter();
    if (character == nullptr)
        return collected;
    for (const auto& [slot, entry] : character->Equipment()) {
        const EffectSetRecord* set = RecordLookup::Find<EffectSetRecord>(GetRecordValue(entry.get()));
        // A missing set counts as no equipment effect, so the field is read only when a record
        // exists.
        const bool equipmentEffect =
            set != nullptr && set->GetEffectKindId(kCheckedEntry) == kEquipmentEffect;
        // Only item actions are filtered by the checked entry; for other sources every existing
        // set contributes.
        if (action.commandSource == kItemSource && !equipmentEffect)
            continue;
        if (set == nullptr)
            continue;
        for (auto& applier : ActionTaskProvider::CreateResultAppliers(set)) {
            applier->SetSourceEntry(entry);
            collected.push_back(std::move(applier));
        }
    }
    return Distinct(std::move(collected));
}

// Keeps the first of equal appliers. Two of kind 14 with parameter A 5 and two of kind 13 leave
// three: one of kind 14 and both of kind 13.
ActionResultHandler::EntryList EquipmentEffectsResultApplier::Distinct(EntryList appliers) {
    EntryList kept;
    for (auto& applier : appliers) {
        // Compared with the kept appliers only, as those moved out of the input are empty pointers
        // there.
        const bool seen = std::any_of(kept.begin(), kept.end(), [&applier](const auto& earlier) {
            return DuplicateKind14Comparer::Equals(*earlier, *applier);
        });
        if (!seen)
            kept.push_back(std::move(applier));
    }
    return kept;
}

}  // namespace game
