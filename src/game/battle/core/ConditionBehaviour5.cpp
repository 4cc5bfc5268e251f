#include "game/battle/core/ConditionBehaviour5.h"

#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void ConditionBehaviour5::KnockOut() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    if (BattleUnitStatus* parameters = unit->GetParameters())
        parameters->SetCurrentHp(0);
    unit->ChangeBusyCount(true);
    unit->GetModifierTables().Clear();
}

}  // namespace game
