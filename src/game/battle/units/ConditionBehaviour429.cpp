/*
 * Links two party members so that a pair command from one brings both into the paired state. The
 * first update drops the request if nobody can answer it; after that the work happens when a party
 * action is submitted.
 */
#include "game/battle/units/ConditionBehaviour429.h"

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

// Compares character ids, so two unit objects of one character count as the same. If either has no
// character, only the very same object matches.
bool SameCharacter(const BattleUnit& a, const BattleUnit& b) {
    const OwnedCharacter* first = a.GetCharacter();
    const OwnedCharacter* second = b.GetCharacter();
    if (first == nullptr || second == nullptr)
        return &a == &b;
    return first->GetCharacterId() == second->GetCharacterId();
}

bool Holds(const BattleUnit& unit, std::int32_t conditionId) {
    const BattleUnitStatus* status = unit.GetParameters();
    return status != nullptr && BattleUtility::UnitHasConditionId(*status, conditionId);
}

}  // namespace

BattleUnit* ConditionBehaviour429::FindPartner(const BattleUnit& unit) {
    for (BattleUnit* other : BattleManager::Instance().GetPartyUnits())
        if (other != nullptr && other->IsPartyUnit() && !SameCharacter(*other, unit) &&
            Holds(*other, kConditionId))
            return other;
    return nullptr;
}

void ConditionBehaviour429::OnStart() {
    SetConditionId(kConditionId);
    partnerTested_ = false;
}

// The partner test waits for the first update, since a test in OnStart would miss a partner who
// receives 429 just after this unit. It runs once per start.
void ConditionBehaviour429::OnUpdate() {
    if (partnerTested_ || GetUnit() == nullptr)
        return;
    partnerTested_ = true;
    if (FindPartner(*GetUnit()) == nullptr)
        RemoveOwnRecord();
}

void ConditionBehaviour429::OnPartyActionSubmitted(BattleUnit* actor, std::int32_t code) {
    BattleUnit* bearer = GetUnit();
    // Another member's command is ignored here, even when that member is the partner.
    if (code != kPairCommandKind || actor == nullptr || bearer == nullptr || !actor->IsPartyUnit() ||
        !bearer->IsPartyUnit() || !SameCharacter(*actor, *bearer))
        return;
    BattleManager& battle = BattleManager::Instance();
    bearer->SetMotionKind(kPairCommandKind);
    // The bearer is given 430 before the partner; ConditionBehaviour430 picks the member that
    // stays free by whether the other already holds it.
    battle.GetConditionManager().AddCondition(*bearer, kPairedCondition);
    BattleUnit* partner = FindPartner(*bearer);
    if (partner == nullptr || Holds(*partner, kPairedCondition) ||
        battle.GetActionQueue().IsUnitActing(partner))
        return;
    partner->SetMotionKind(kPairCommandKind);
    battle.GetConditionManager().AddCondition(*partner, kPairedCondition);
}

}  // namespace game
