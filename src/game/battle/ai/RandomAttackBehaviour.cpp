/*
 * Drives a unit with basic attacks on random targets and keeps flags and a score that outside code
 * reads. Init and Act both end in Attack, which picks the side, draws a target and submits the
 * strike. UseAbility is a separate way in that submits one ability instead. OnResult, Reset and
 * AddScore submit nothing and change only the stored state.
 */
#include "game/battle/ai/RandomAttackBehaviour.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/battle/ai/AiController.h"
#include "game/battle/ai/AiRecords.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr std::int32_t kRandomAttackScoreVariant = 6;
constexpr std::size_t kRandomAttackFlagC = 2;
constexpr std::size_t kRandomAttackFlagE = 4;

// A foe's monster record id, a party member's character number; 0 without either.
std::int32_t RandomAttackMasterIdOf(const BattleUnit& unit) {
    // A party unit without a character falls through to its unit record.
    if (const OwnedCharacter* character = unit.IsPartyUnit() ? unit.GetCharacter() : nullptr)
        return character->GetCharacterId();
    const MasterRecord* record = unit.GetUnitRecord();
    return record == nullptr ? 0 : record->GetId();
}

}  // namespace

RandomAttackBehaviour::RandomAttackBehaviour() {
    // Reset leaves this flag alone, so it stays set until SetFlagE clears it.
    flags_[kRandomAttackFlagE] = true;
}

void RandomAttackBehaviour::Init(BattleUnit* owner, BattleUnitRoster* roster) {
    AiBehaviourBase::Init(owner, roster);
    // Must be set before the strike below, because Attack reads it to choose the side.
    partySide_ = owner != nullptr && owner->IsPartyUnit();
    Attack(2);
}

void RandomAttackBehaviour::OnResult(const UnitList& /*targets*/, BattleUnit* /*attacker*/,
                                     const MasterRecord* /*command*/, const MasterRecord* /*item*/) {
    BattleUnitStatus* status = RequireOwner("RandomAttackBehaviour::OnResult").GetParameters();
    if (status == nullptr || !status->IsDisabled())
        return;
    const auto& blocking = GetBlockingConditionIds();
    const std::vector<std::int32_t> ids(blocking.begin(), blocking.end());
    // This only ever sets the flag; a later result that fails the test leaves it set until Reset.
    if (!BattleUtility::HasAnyConditionOf(status->GetConditions(), ids))
        flags_[kRandomAttackFlagC] = true;
}

void RandomAttackBehaviour::Attack(std::int32_t kind) {
    BattleUnitRoster& roster = RequireRoster("RandomAttackBehaviour::Attack");
    // True when exactly one of the two holds. A party unit strikes foes (true, false), a swapped
    // party unit strikes the party (true, true), and a swapped foe strikes foes (false, true).
    const bool towardsFoes = partySide_ != BattleUtility::IsSideSwapped(GetOwner());
    BattleUnit* target =
        BattleUtility::PickRandomMatching(towardsFoes ? roster.GetEnemyList() : roster.GetPartyList());
    if (target != nullptr)
        SubmitAction(CreateAttackAction(target, kind));
}

AiBehaviourBase::ActionPtr RandomAttackBehaviour::CreateAttackAction(BattleUnit* target,
                                                                     std::int32_t kind) const {
    return BattleUtility::CreateAttackAction(&RequireOwner("RandomAttackBehaviour::CreateAttackAction"),
                                             target, kind);
}

void RandomAttackBehaviour::UseAbility(std::int32_t abilityId, const UnitList* targets, std::int32_t kind) {
    const AbilityRecord* ability = AiRecords::Ability(abilityId);
    if (ability == nullptr) {
        eng::Debug::LogWarning(fmt::format(
            "RandomAttackBehaviour: ability {} has no ability record; the unit submits nothing", abilityId));
        return;
    }
    BattleUnit* owner = &RequireOwner("RandomAttackBehaviour::UseAbility");
    // The side swap is tested first, so it overrides even targets the caller passed in.
    const UnitList chosen = BattleUtility::IsSideSwapped(owner) ? TargetsForCommandConfused(ability)
                            : targets != nullptr                ? *targets
                                                                : TargetsForCommand(ability);
    const BattleAction::CommandList commands{ability};
    auto action = std::make_shared<BattleAction>(owner, chosen, nullptr, &commands, kind, 0, 0, 0, 1, false);
    // The targets are built from the action's own command, so the action has to exist before this
    // step.
    if (action->targets.empty())
        action->SetTargets(BuildCommandTargets(action.get(), true, true));
    SubmitAction(action);
}

bool RandomAttackBehaviour::IsWaitingOnQueue() const {
    return flags_[0] && !BattleManager::Instance().GetActionQueue().HasPendingMatch();
}

void RandomAttackBehaviour::Reset() {
    // Indices 4 and 6, flags E and G, are left out and survive, as do the score and its toggle.
    for (const std::size_t flag : {0u, 1u, 2u, 3u, 5u, 7u})
        flags_[flag] = false;
    held_.reset();
}

void RandomAttackBehaviour::AddScore(std::int32_t amount, const BattleUnit* unit) {
    // Without a unit the amount counts in any build variant and the toggle does not move.
    if (unit == nullptr) {
        score_ += amount;
        return;
    }
    if (ConfigManager::GetVariantId() != kRandomAttackScoreVariant)
        return;
    // With the toggle clear, a call for any unit counts once and sets it again.
    if (!scoreToggle_) {
        score_ += amount;
        scoreToggle_ = true;
        return;
    }
    // With the toggle set, other units add nothing. For an amount of 10 from the start, unit 275
    // adds 20 and clears the toggle, then the next unit adds 10 and sets it, giving 30.
    if (RandomAttackMasterIdOf(*unit) == kDoubleScoreUnit) {
        scoreToggle_ = false;
        score_ += 2 * amount;
    }
}

}  // namespace game
