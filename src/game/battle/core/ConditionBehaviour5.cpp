#include "game/battle/core/ConditionBehaviour5.h"

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void ConditionBehaviour5::OnStart() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    if (!unit->IsPartyUnit()) {
        const BattleUnitStatus* parameters = unit->GetParameters();
        const bool disabled = parameters != nullptr && parameters->IsDisabled();
        if (!disabled && BattleManager::Instance().GetActionQueue().IsUnitActing(unit)) {
            knockOutDeferred_ = true;
            return;
        }
    }
    KnockOut();
}

void ConditionBehaviour5::KnockOut() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    if (BattleUnitStatus* parameters = unit->GetParameters())
        parameters->SetCurrentHp(0);
    unit->ChangeBusyCount(true);
    unit->GetModifierTables().Clear();
    // A foe's fall counts once a battle, however often it is knocked out.
    BattleConditionManager::RecordDefeatedFoe(*unit);
    // The unit shows its collapsed standing state.
    if (BattleUnit::MotionControl* motion = unit->GetMotionControl())
        motion->SetForceState22(true);
}

}  // namespace game
