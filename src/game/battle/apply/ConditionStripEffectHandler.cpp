/*
 * Erases every entry with record id A, so [7, 9, 7] without 7 becomes [9], and unlike
 * ConditionRemovalRules::RemoveFirst makes no follow-up calls about the removal.
 */
#include "game/battle/apply/ConditionStripEffectHandler.h"

#include <algorithm>

#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/CharacterParameter.h"

namespace game {

void ConditionStripEffectHandler::Apply() {
    const std::int32_t id = GetParameterA();
    std::erase_if(GetTarget()->Conditions(),
                  [id](const ConditionRecord* record) { return record != nullptr && record->GetId() == id; });
}

}  // namespace game
