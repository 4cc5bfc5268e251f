/*
 * Knocks a unit out when the condition starts and lets it stand again when the condition ends. The
 * start either runs the knock-out at once or, for a foe in the middle of acting, only notes that
 * it is deferred. The knock-out counts its busy raises so that the end can give back exactly that
 * many. The view revival is one callback shared by all behaviours of this type.
 */
#include "game/battle/core/ConditionBehaviour5.h"

#include <algorithm>
#include <utility>

#include "engine/core/StaticReset.h"

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

ConditionBehaviour5::ViewRevival& Revival() {
    static ConditionBehaviour5::ViewRevival revival;
    // A static reset empties the callback; OnEnd then skips it until SetViewRevival installs one
    // again.
    ENG_REGISTER_STATIC_RESET([] { revival = nullptr; });
    return revival;
}

// Whether the run's current entries list the foe's record id.
bool IsListed(const BattleUnit& unit) {
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return false;
    const std::int32_t recordId = MasterRecord::IntOrZero(unit.GetSourceRecord(), 0);
    const auto& entries = run->battle.currentEntries;
    return std::any_of(
        entries.begin(), entries.end(),
        [recordId](const BattleContextData::CurrentEntry& entry) { return entry.id == recordId; });
}

}  // namespace

void ConditionBehaviour5::SetViewRevival(ViewRevival revival) {
    Revival() = std::move(revival);
}

void ConditionBehaviour5::OnStart() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    if (!unit->IsPartyUnit()) {
        const BattleUnitStatus* parameters = unit->GetParameters();
        const bool disabled = parameters != nullptr && parameters->IsDisabled();
        // The fall waits only for a foe that is acting, not disabled and not among the run's
        // current entries. Until then its HP, busy count and modifiers stay as they are. Party
        // units fall at once.
        if (!disabled && !IsListed(*unit) && BattleManager::Instance().GetActionQueue().IsUnitActing(unit)) {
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
    // Counted per fall: after two knock-outs OnEnd lowers the busy count twice.
    ++busyRaises_;
    unit->GetModifierTables().Clear();
    // A foe's fall counts once a battle, however often it is knocked out.
    BattleConditionManager::RecordDefeatedFoe(*unit);
    // The unit shows its collapsed standing state.
    if (BattleUnit::MotionControl* motion = unit->GetMotionControl())
        motion->SetForceState22(true);
}

void ConditionBehaviour5::OnUpdate() {
    PlayPartyCharacterEffect();
}

void ConditionBehaviour5::OnEnd() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    // Only the busy counts its falls raised: a foe whose fall was still deferred frees nothing another
    // condition holds.
    for (; busyRaises_ > 0; --busyRaises_)
        unit->ChangeBusyCount(false);
    if (BattleUnit::MotionControl* motion = unit->GetMotionControl()) {
        motion->SetForceState22(false);
        if (unit->IsPartyUnit())
            motion->TrySetMotionValue(0, false);
    }
    // Runs before the HP is raised below, so the callback can still see a unit at 0 HP.
    if (const ViewRevival& revival = Revival())
        revival(*unit);
    BattleUnitStatus* parameters = unit->GetParameters();
    // HP other than 0 has already been set elsewhere and is kept.
    if (parameters == nullptr || parameters->GetCurrentHp() != 0)
        return;
    // In this variant a unit that also holds the held-down condition stays at 0 HP.
    if (ConfigManager::GetVariantId() == kHeldDownVariant && UnitHolds(kHeldDownCondition, true))
        return;
    parameters->SetCurrentHp(1);
}

}  // namespace game
