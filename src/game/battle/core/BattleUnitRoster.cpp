/*
 * Keeps the battle's units in order and takes them off the field. The party and foe lists live in
 * the BattleActivity singleton, while the removed list, the merged list and the action handler
 * belong to the roster object. Units are held as plain pointers and nothing here deletes them.
 * Taking a unit out also cancels its queued actions and drops it from the battle system, when
 * there is one.
 */
#include "game/battle/core/BattleUnitRoster.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"

namespace game {

BattleUnitRoster::UnitList& BattleUnitRoster::PartyUnits() {
    return BattleActivity::Instance().PartyUnits();
}

BattleUnitRoster::UnitList& BattleUnitRoster::EnemyUnits() {
    return BattleActivity::Instance().EnemyUnits();
}

BattleUnitRoster::UnitList BattleUnitRoster::GetPartyList() const {
    return BattleActivity::Instance().PartyUnits();
}

BattleUnitRoster::UnitList BattleUnitRoster::GetEnemyList() const {
    return BattleActivity::Instance().EnemyUnits();
}

// The returned reference is to a member that the next call rebuilds and Clear empties, so a caller
// that needs the list for longer must copy it. Null entries are carried over.
const BattleUnitRoster::UnitList& BattleUnitRoster::BuildAllUnits() {
    merged_ = GetPartyList();
    const UnitList enemies = GetEnemyList();
    merged_.insert(merged_.end(), enemies.begin(), enemies.end());
    return merged_;
}

BattleUnitRoster::UnitList BattleUnitRoster::GetActivePartyUnits() const {
    UnitList active;
    for (BattleUnit* unit : BattleActivity::Instance().PartyUnits())
        if (unit != nullptr && !BattleUtility::IsUnableToAct(unit->GetParameters(), nullptr))
            active.push_back(unit);
    return active;
}

BattleUnitRoster::UnitList BattleUnitRoster::GetActingPartyUnits() const {
    UnitList acting;
    for (BattleUnit* unit : BattleActivity::Instance().PartyUnits()) {
        if (unit == nullptr)
            continue;
        const CharacterParameter* parameters = unit->GetParameters();
        if (parameters == nullptr || !ConditionRules::IsDisabled(*parameters))
            acting.push_back(unit);
    }
    return acting;
}

void BattleUnitRoster::AddPartyUnit(BattleUnit* unit) {
    UnitList& party = PartyUnits();
    party.push_back(unit);
    // With slots 0 and 2 listed, a new slot 1 lands between them and a second slot 2 goes last. A
    // null entry sorts as slot 0.
    std::stable_sort(party.begin(), party.end(), [](const BattleUnit* a, const BattleUnit* b) {
        return (a == nullptr ? 0 : a->GetSlotIndex()) < (b == nullptr ? 0 : b->GetSlotIndex());
    });
}

void BattleUnitRoster::AddEnemyUnit(BattleUnit* unit) {
    EnemyUnits().push_back(unit);
}

namespace {

// The unit's queued actions and its place in the time system go.
void DropFromBattleLines(BattleUnit& unit) {
    BattleManager& battle = BattleManager::Instance();
    battle.GetActionQueue().CancelActionsOf(&unit, false);
    if (BattleSystemBase* system = battle.GetBattleSystem())
        system->RemoveUnit(unit);
}

void TakeOffField(BattleUnit& unit) {
    DropFromBattleLines(unit);
    unit.SetRemoved(true);
}

}  // namespace

bool BattleUnitRoster::RemovePartyUnit(BattleUnit& unit) {
    UnitList& party = PartyUnits();
    // The match is by address, so a unit that is not listed keeps its queued actions and its
    // gauge.
    const auto found = std::find(party.begin(), party.end(), &unit);
    if (found == party.end())
        return false;
    // Unlike a foe, a party unit is neither flagged removed nor put on the removed list.
    party.erase(found);
    DropFromBattleLines(unit);
    return true;
}

void BattleUnitRoster::RemoveEnemyBySlot(std::int32_t slotIndex) {
    UnitList& enemies = EnemyUnits();
    const auto found = std::find_if(enemies.begin(), enemies.end(), [slotIndex](const BattleUnit* unit) {
        return unit != nullptr && unit->GetSlotIndex() == slotIndex;
    });
    if (found == enemies.end())
        return;
    BattleUnit* unit = *found;
    TakeOffField(*unit);
    unit->DestroyView();
    removed_.push_back(unit);
    // Searched again by pointer, because an iterator kept across the calls above would be invalid
    // if they changed the list.
    enemies.erase(std::find(enemies.begin(), enemies.end(), unit));
}

void BattleUnitRoster::RemoveAllEnemies() {
    UnitList& enemies = EnemyUnits();
    // Loops over a copy, so a change to the foe list during the removals cannot break the
    // iteration.
    for (BattleUnit* unit : UnitList(enemies))
        if (unit != nullptr)
            TakeOffField(*unit);
    removed_.insert(removed_.end(), enemies.begin(), enemies.end());
    enemies.clear();
}

// Only pointers are dropped, and the installed action handler stays.
void BattleUnitRoster::Clear() {
    PartyUnits().clear();
    EnemyUnits().clear();
    merged_.clear();
    removed_.clear();
}

void BattleUnitRoster::RequestAction(std::shared_ptr<BattleAction> action) {
    if (!actionHandler_)
        throw eng::NullReferenceException(
            "BattleUnitRoster::RequestAction: the battle installed no action-request handler");
    actionHandler_(std::move(action));
}

}  // namespace game
