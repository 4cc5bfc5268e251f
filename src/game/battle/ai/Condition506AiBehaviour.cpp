/*
 * Gives the owner one basic attack per turn on a randomly picked unit of the opposite side, with
 * BuildAction choosing and Act submitting.
 */
#include "game/battle/ai/Condition506AiBehaviour.h"

#include <utility>

#include "game/battle/core/BattleUnitRoster.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {
constexpr const char* kCondition506Operation = "Condition506AiBehaviour::BuildAction";
}  // namespace

AiBehaviourBase::ActionPtr Condition506AiBehaviour::BuildAction() const {
    BattleUnit& owner = RequireOwner(kCondition506Operation);
    const BattleUnitRoster& roster = RequireRoster(kCondition506Operation);
    // A foe draws from the party list and a party unit from the enemy list.
    BattleUnit* target = BattleUtility::PickRandomMatching(
        BattleUtility::IsNotPartyUnit(&owner) ? roster.GetPartyList() : roster.GetEnemyList());
    return target == nullptr ? nullptr : BattleUtility::CreateAttackAction(&owner, target, 0);
}

void Condition506AiBehaviour::Act() {
    // A null action means no target was found, so nothing is submitted.
    if (ActionPtr action = BuildAction())
        SubmitAction(std::move(action));
}

}  // namespace game
