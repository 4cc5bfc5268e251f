#include "game/battle/core/BattleUnitRoster.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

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

void BattleUnitRoster::AddPartyUnit(BattleUnit* unit) {
    UnitList& party = PartyUnits();
    party.push_back(unit);
    std::stable_sort(party.begin(), party.end(), [](const BattleUnit* a, const BattleUnit* b) {
        return (a == nullptr ? 0 : a->GetSlotIndex()) < (b == nullptr ? 0 : b->GetSlotIndex());
    });
}

void BattleUnitRoster::AddEnemyUnit(BattleUnit* unit) {
    EnemyUnits().push_back(unit);
}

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
