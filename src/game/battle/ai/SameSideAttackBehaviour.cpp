/*
 * Makes the unit strike a random unit of its own side, or of either side in one build variant,
 * with a basic attack. Init stores the owner's side before its first Choose, because Choose reads
 * that flag to pick the list, and later turns reuse it with another kind.
 */
#include "game/battle/ai/SameSideAttackBehaviour.h"

#include <algorithm>

#include "game/battle/ai/PatternChoice.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"

namespace game {

void SameSideAttackBehaviour::Init(BattleUnit* owner, BattleUnitRoster* roster) {
    AiBehaviourBase::Init(owner, roster);
    partyOwner_ = owner != nullptr && owner->IsPartyUnit();
    Choose(2);
}

void SameSideAttackBehaviour::Choose(std::int32_t kind) {
    constexpr std::int32_t kEitherSideVariant = 6;
    BattleUnitRoster& roster = RequireRoster("SameSideAttackBehaviour::Choose");
    BattleUnit* owner = &RequireOwner("SameSideAttackBehaviour::Choose");
    UnitList candidates = ConfigManager::GetVariantId() == kEitherSideVariant
                              ? PatternChoice::Joined(roster.GetPartyList(), roster.GetEnemyList())
                              : (partyOwner_ ? roster.GetPartyList() : roster.GetEnemyList());
    // The list is a copy, so removing the owner leaves the roster untouched. Without this the unit
    // could draw itself; a unit alone on its side now leaves an empty list, no target and no
    // action.
    std::erase(candidates, owner);
    BattleUnit* target = BattleUtility::PickRandomMatching(candidates);
    if (target == nullptr)
        return;
    SubmitAction(AttackOn(target, kind));
}

AiBehaviourBase::ActionPtr SameSideAttackBehaviour::AttackOn(BattleUnit* target, std::int32_t kind) const {
    return BattleUtility::CreateAttackAction(GetOwner(), target, kind);
}

}  // namespace game
