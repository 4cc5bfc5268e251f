/*
 * Turns the pairs a unit's parameters hold under one group key into the behaviour's second
 * modifier table, built afresh on each call.
 */
#include "game/battle/units/ConditionBehaviour442.h"

#include <utility>

#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void ConditionBehaviour442::OnStart() {
    SetConditionId(kConditionId);
    RebuildTable();
}

void ConditionBehaviour442::RebuildTable() {
    UnitModifierTables::Table table;
    const BattleUnit* unit = GetUnit();
    if (const BattleUnitStatus* status = unit != nullptr ? unit->GetParameters() : nullptr)
        if (const auto group = status->GroupsByKey().find(kGroupKey); group != status->GroupsByKey().end())
            for (const auto& [key, value] : group->second)
                if (value != 0 && value != 1)
                    table[key] = kRuleValue;
    // Set even when the table is empty, so entries of an earlier pass do not linger. Pairs 10:0,
    // 11:1 and 12:7 give just 12:4.
    SetModifierTableB(std::move(table));
}

}  // namespace game
