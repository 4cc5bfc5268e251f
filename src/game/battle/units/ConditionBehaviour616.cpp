/*
 * Turns a unit into the form of a monster record and back. The start finds the form's id from the
 * running action or the history, then overlays the record's conditions, kinds, affinities and
 * traits on the unit, and last installs the control take-over. What the overlay replaces is saved
 * in this behaviour, and the end uses those copies to undo it. Without a record for the id, the
 * unit keeps its own data and the end only stops the effect.
 */
#include "game/battle/units/ConditionBehaviour616.h"

#include <algorithm>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"

namespace game {

namespace {

using IdTable = std::map<std::int32_t, std::int32_t>;
using TableWriter = std::function<void(std::int32_t key, std::int32_t value)>;

// The form's values go into the table (and through the writer into the unit's modifier table); the values
// they replace are saved, 0 for a key the table lacked.
void TakeFormTable(const IdTable& form, IdTable& table, IdTable& saved, const TableWriter& write) {
    // Values left from an earlier start are dropped, so the saved table holds only keys of the
    // current form.
    saved.clear();
    for (const auto& [key, value] : form) {
        const auto held = table.find(key);
        // The old value must be read before the next line overwrites it. If the form gives key 3
        // the value 50 and the table held 100, then 100 is saved and 50 goes into both tables.
        saved[key] = held != table.end() ? held->second : 0;
        table[key] = value;
        write(key, value);
    }
}

// The saved values come back where the table still holds the form's value; one changed meanwhile stays.
void PutBackFormTable(const IdTable& form, IdTable& table, IdTable& saved, const TableWriter& write) {
    // Continuing that example, key 3 goes back to 100 if it still reads 50, but a 75 written
    // meanwhile is kept. A key the table lacked at the start isn't erased; it stays with the value
    // 0.
    for (const auto& [key, value] : form)
        if (const auto held = table.find(key); held != table.end() && held->second == value) {
            held->second = saved[key];
            write(key, held->second);
        }
}

}  // namespace

// Returns 0 for no action, no command or a command of another kind, and the callers read 0 as
// "names no form".
std::int32_t ConditionBehaviour616::FormNamedBy(const BattleAction* action) {
    const MasterRecord* command = action != nullptr ? action->GetFirstCommand() : nullptr;
    if (MasterRecord::IntOrZero(command, kCommandKindColumn) != kTransformCommandKind)
        return 0;
    return MasterRecord::IntOrZero(command, kFormIdColumn);
}

std::int32_t ConditionBehaviour616::FindTransformId() const {
    // The running action comes first, since the command that brought on this condition may still
    // be executing.
    if (const std::int32_t current =
            FormNamedBy(BattleManager::Instance().GetActionQueue().GetCurrentAction());
        current != 0)
        return current;
    if (const auto history = ActionHistory::Entries())
        for (auto entry = history->rbegin(); entry != history->rend(); ++entry)
            if (const std::int32_t named = FormNamedBy(entry->action.get()); named != 0)
                return named;
    // Form 1 is the fallback when neither the action nor the history names one.
    return 1;
}

void ConditionBehaviour616::OnStart() {
    SetConditionId(kConditionId);
    PlayConditionEffect(kConditionId);
    BattleUnit& unit = *GetUnit();
    transformId_ = FindTransformId();
    transformRecord_ = RecordLookup::Find<EnemyRecord>(transformId_);
    // The record stays null on this path, and that is what tells OnEnd that there is nothing to
    // undo.
    if (transformRecord_ == nullptr) {
        BattleManager::Instance().AddLogLine(
            fmt::format("Transformation: no monster record {}; the unit in slot {} stays as it is",
                        transformId_, unit.GetSlotIndex()));
        return;
    }
    BattleUnitStatus* status = unit.GetParameters();
    if (status == nullptr)
        return;
    const MasterRecord& form = *transformRecord_;
    // Runs before the form's tables are written, so the affinity marks it checks are those the
    // unit had before this start changes them.
    GrantConditions(*status);

    // The unit's own list must be copied before the next line replaces it as a whole; the end
    // assigns the copy back.
    savedGroupD_ = status->BaseListB();
    status->BaseListB() = GameRules::GetIdList(form.GetInt(kKindSetColumn));

    UnitModifierTables& modifiers = unit.GetModifierTables();
    // The same values go into the unit's base table and, through the writer, into its modifier
    // table, so the two agree on the form's keys. The status affinities below work alike with
    // their own pair of tables.
    TakeFormTable(
        GameRules::GetGroupListB(form.GetInt(kElementAffinitySetColumn)), status->BaseTableA(), savedGroupB_,
        [&modifiers](std::int32_t key, std::int32_t value) { modifiers.SetTableBValue(key, value); });
    TakeFormTable(
        GameRules::GetGroupListC(form.GetInt(kStatusAffinityOwnerColumn)), status->BaseTableB(), savedGroupC_,
        [&modifiers](std::int32_t key, std::int32_t value) { modifiers.SetTableCValue(key, value); });

    const GameRules::IdList traits = GameRules::GetTraitList(form.GetInt(kTraitGroupColumn));
    traitTwo_ = std::find(traits.begin(), traits.end(), kTraitTwo) != traits.end();
    traitFour_ = std::find(traits.begin(), traits.end(), kTraitFour) != traits.end();
    // Both traits are set from the form outright, so a form without trait 2 or 4 turns the
    // matching one off.
    status->SetTraitA(traitTwo_);
    status->SetTraitB(traitFour_);

    TakeOverRequest request{TakeOverKind::kTransform, transformId_};
    request.flag = BattleUtility::UnitHasAnyTableCondition(&unit);
    // This behaviour is not in the unit's list yet while it starts: the installer hands the form to it.
    request.transformation = this;
    // The take-over comes last, once the unit already carries the form's conditions, tables and
    // traits.
    ConditionControlTakeOver::Install(unit, request);
}

void ConditionBehaviour616::GrantConditions(BattleUnitStatus& status) {
    // Cleared ahead of the early return, so a form with group 0 leaves no ids from an earlier
    // start for the end to remove.
    grantedConditionIds_.clear();
    const std::int32_t group = transformRecord_->GetInt(kGrantedConditionsColumn);
    if (group == 0)
        return;
    for (const ConditionRecord* record : GameRules::BuildLookup(group))
        if (record != nullptr)
            grantedConditionIds_.push_back(record->GetId());
    const CharacterParameter::IdTable marks = status.GetStatusAffinities();
    const auto& byId = BattleManager::Instance().GetConditionManager().GetConditionTable();
    // An id is passed over when the unit's affinity for it is 1, when the manager's table has no
    // record for it, or when the unit already holds that record. The rest go straight into the
    // condition list.
    for (const std::int32_t id : grantedConditionIds_) {
        if (const auto mark = marks.find(id); mark != marks.end() && mark->second == 1)
            continue;
        const auto found = byId.find(id);
        if (found == byId.end() || found->second == nullptr)
            continue;
        auto& conditions = status.Conditions();
        // The list holds pointers to the manager's shared records, so comparing pointers is enough
        // to prevent a duplicate.
        if (std::find(conditions.begin(), conditions.end(), found->second) == conditions.end())
            conditions.push_back(found->second);
    }
}

// Reads the form's tables again from the record to learn which values the form wrote, so
// transformRecord_ must not be null here. Both the base tables and the modifier tables get the old
// values back.
void ConditionBehaviour616::RestoreTables(BattleUnit& unit, BattleUnitStatus& status) {
    const MasterRecord& form = *transformRecord_;
    UnitModifierTables& modifiers = unit.GetModifierTables();
    PutBackFormTable(
        GameRules::GetGroupListB(form.GetInt(kElementAffinitySetColumn)), status.BaseTableA(), savedGroupB_,
        [&modifiers](std::int32_t key, std::int32_t value) { modifiers.SetTableBValue(key, value); });
    PutBackFormTable(
        GameRules::GetGroupListC(form.GetInt(kStatusAffinityOwnerColumn)), status.BaseTableB(), savedGroupC_,
        [&modifiers](std::int32_t key, std::int32_t value) { modifiers.SetTableCValue(key, value); });
}

void ConditionBehaviour616::OnEnd() {
    StopConditionEffect();
    if (transformRecord_ == nullptr)
        return;
    BattleUnit& unit = *GetUnit();
    if (BattleUnitStatus* status = unit.GetParameters()) {
        const auto& byId = BattleManager::Instance().GetConditionManager().GetConditionTable();
        auto& conditions = status->Conditions();
        for (const std::int32_t id : grantedConditionIds_)
            if (const auto found = byId.find(id); found != byId.end())
                if (const auto held = std::find(conditions.begin(), conditions.end(), found->second);
                    held != conditions.end())
                    conditions.erase(held);
        status->BaseListB() = savedGroupD_;
        // Compares the tables with the form's values, so it depends on the saved tables staying as
        // the start filled them.
        RestoreTables(unit, *status);
        status->SetTraitA(false);
    }
    // Runs even when the unit has no parameters by now, so control goes back to normal in that
    // case too.
    ConditionControlTakeOver::RestoreNormal(unit);
}

void ConditionBehaviour616::SetDisplayVisible(bool visible) {
    // Showing and hiding goes through the same installer as the transformation, with mode 1 for
    // visible and 0 for hidden. Without an aiBehaviour_ or a unit the call does nothing.
    if (aiBehaviour_ != nullptr && GetUnit() != nullptr)
        ConditionControlTakeOver::Install(*GetUnit(), {TakeOverKind::kTransformMode, visible ? 1 : 0});
}

}  // namespace game
