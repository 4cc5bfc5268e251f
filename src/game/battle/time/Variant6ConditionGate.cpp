/*
 * Tells whether a record's id is on the gate list, comparing ids alone; absent or inactive
 * parameters and a null record are answered with false before the lookup.
 */
#include "game/battle/time/Variant6ConditionGate.h"

#include <algorithm>

#include "game/data/master/MasterRecord.h"
#include "game/state/owned/CharacterParameter.h"

namespace game {

bool Variant6ConditionGate::IsGated(const CharacterParameter* parameters, const MasterRecord* record) const {
    if (parameters == nullptr || parameters->IsInactive() || record == nullptr)
        return false;
    return std::ranges::find(kGatedRecordIds, record->GetId()) != kGatedRecordIds.end();
}

}  // namespace game
