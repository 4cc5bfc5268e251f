/*
 * Turns the state of the party, the main script context, the battle flags and outside requests
 * into a single outcome code. Judge lets later checks overwrite earlier ones, so the order of its
 * steps is the order of precedence. The variant rule gets its turn only while no code is set,
 * whereas the designated member's check runs regardless. The final value, zero included, goes to
 * the script bridge.
 */
#include "game/battle/core/BattleOutcomeJudge.h"

#include <vector>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

constexpr std::int32_t kMainContextEnded = 1;
constexpr std::int32_t kPartyDown = 2;
constexpr std::int32_t kPartyHeld = 3;
constexpr std::int32_t kForced = 4;
constexpr std::int32_t kVariantEnd = 6;
// Equal to kVariantEnd by value only: this one is compared with the rules' variant number, the
// other is an outcome code.
constexpr std::int32_t kBattleOutcomeJudgeVariant6 = 6;
constexpr std::int32_t kCondition657 = 657;
constexpr std::int32_t kForceAnyFlag = 1;
constexpr std::int32_t kForceAboveOneFlag = 20;

// Throws for a missing unit or parameter set, so neither can be counted as a fallen member. The
// reference points into the unit's own set, and Judge keeps its address for the length of the
// call.
const CharacterParameter& ParametersOf(const BattleUnit* unit) {
    if (unit == nullptr)
        throw eng::NullReferenceException("BattleOutcomeJudge: a party unit is null");
    const BattleUnitStatus* parameters = unit->GetParameters();
    if (parameters == nullptr)
        throw eng::NullReferenceException("BattleOutcomeJudge: a party unit has no parameter set");
    return *parameters;
}

}  // namespace

void BattleOutcomeJudge::Judge() {
    if (!enabled_ || outcome_ != 0)
        return;
    BattleManager& battle = BattleManager::Instance();
    const std::vector<BattleUnit*> party = battle.GetPartyUnits();
    // Requests settle the code before the party is looked at, and request 4 wins when both are
    // set.
    if (request4_) {
        outcome_ = kForced;
        return;
    }
    if (request6_) {
        outcome_ = kVariantEnd;
        return;
    }
    // No return here: a party found down or held below replaces code 1 with 2 or 3.
    if (!BattleLoopSeams::MainContextRunnable())
        outcome_ = kMainContextEnded;
    ConditionRules::HolderList sets;
    sets.reserve(party.size());
    for (const BattleUnit* unit : party)
        sets.push_back(&ParametersOf(unit));
    // A party that meets both tests gets 2, because the disabled test comes first.
    if (ConditionRules::AreAllDisabled(sets))
        outcome_ = kPartyDown;
    else if (ConditionRules::AreAllOutOfAction(sets))
        outcome_ = kPartyHeld;
    if (outcome_ == 0)
        JudgeVariant();
    // Runs even with a code set, so a fallen designated member can turn 1, 3 or 6 into 2.
    JudgeTargetUnit();
    // Flags alter a decided code but never end a battle by themselves. With outcome 1, flag 1
    // gives 4 while flag 20 leaves 1; with outcome 2, either gives 4.
    if (battle.HasBattleFlag(kForceAnyFlag) && outcome_ != 0)
        outcome_ = kForced;
    if (battle.HasBattleFlag(kForceAboveOneFlag) && outcome_ > 1)
        outcome_ = kForced;
    battle.GetScriptBridge().SetRecordedOutcome(outcome_);
}

// Sorts each unit into the first class that fits, so a unit with condition 3 doesn't count towards
// 657. One unit with 657 and two disabled ones give 6; if one of those two has condition 3
// instead, the result is 3. A single unit outside all three classes leaves the outcome alone.
void BattleOutcomeJudge::JudgeVariant() {
    if (BattleRules::Current().GetVariantNumber() != kBattleOutcomeJudgeVariant6)
        return;
    bool sawCondition3 = false;
    bool saw657 = false;
    bool othersDown = true;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        const CharacterParameter& set = ParametersOf(unit);
        if (ConditionRules::HasConditionId3(set))
            sawCondition3 = true;
        else if (BattleUtility::UnitHasConditionMatching(unit, kCondition657))
            saw657 = true;
        else if (!ConditionRules::IsDisabled(set))
            othersDown = false;
    }
    if (!saw657 || !othersDown)
        return;
    if (sawCondition3) {
        outcome_ = kPartyHeld;
        return;
    }
    // The follow-up event is optional; the outcome becomes 6 with or without it.
    if (!BattleManager::Instance().IsSpecialBattle() && EventManager::HasInstance())
        EventManager::Instance()->SetPendingEvent(kVariant6FollowUpEvent);
    outcome_ = kVariantEnd;
}

void BattleOutcomeJudge::JudgeTargetUnit() {
    BattleManager& battle = BattleManager::Instance();
    if (battle.IsSpecialBattle())
        return;
    const std::int32_t designated = BattleLoopSeams::DesignatedCharacterId();
    if (designated == 0)
        return;
    // The first unit with the designated id decides alone. If it still stands, or no unit matches,
    // the outcome found so far is kept.
    for (const BattleUnit* unit : battle.GetPartyUnits()) {
        const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
        if (character == nullptr || character->GetCharacterId() != designated)
            continue;
        if (!ConditionRules::IsDisabled(ParametersOf(unit)))
            return;
        outcome_ = kPartyDown;
        if (BattleRules::Current().GetVariantNumber() == kBattleOutcomeJudgeVariant6)
            endMessageKey_ = kDesignatedMemberEndMessageKey;
        return;
    }
}

const std::string& BattleOutcomeJudge::GetEndMessageKey() {
    if (endMessageKey_.empty())
        endMessageKey_ = kDefaultEndMessageKey;
    return endMessageKey_;
}

void BattleOutcomeJudge::Reset() {
    outcome_ = 0;
    request4_ = false;
    request6_ = false;
    endMessageKey_ = kDefaultEndMessageKey;
}

}  // namespace game
