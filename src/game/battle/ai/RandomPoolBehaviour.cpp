/*
 * Draws ability ids from small pools and turns them into actions, for the unit's own turns and for
 * answers to attacks. PoolAction pairs a draw from the act pool with one able unit of the other
 * side, while OnHitA draws from the counter pool and aims at the attacker. Both paths end in
 * SubmitAbility, which looks up the record and builds the action. Init has to come first, since it
 * binds the owner and roster and stores the side that both paths read.
 */
#include "game/battle/ai/RandomPoolBehaviour.h"

#include <iterator>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/PatternChoice.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void RandomPoolBehaviour::Init(BattleUnit* owner, BattleUnitRoster* roster) {
    AiBehaviourBase::Init(owner, roster);
    partySide_ = owner != nullptr && owner->IsPartyUnit();
    PoolAction(2);
}

void RandomPoolBehaviour::OnHitA(const UnitList& /*targets*/, BattleUnit* attacker,
                                 const MasterRecord* /*command*/, const MasterRecord* /*item*/) {
    if (attacker == nullptr || attacker->IsPartyUnit() == partySide_)
        return;
    const std::int32_t counter =
        PickFromPool(std::vector<std::int32_t>(std::begin(kCounterPool), std::end(kCounterPool)));
    // Two of the three pool entries are 0, so a draw of 0 stops here and never reaches the record
    // lookup, which would log a warning for a missing record.
    if (counter != 0)
        SubmitAbility(counter, {attacker}, 1);
}

void RandomPoolBehaviour::PoolAction(std::int32_t kind) {
    BattleUnitRoster& roster = RequireRoster("RandomPoolBehaviour::PoolAction");
    // The swap inverts the stored side. An unswapped party unit gives true != false, so it aims at
    // the foes; swapped, true != true is false and it aims at the party. A foe gets the reverse.
    const bool towardsFoes = partySide_ != BattleUtility::IsSideSwapped(GetOwner());
    const std::int32_t abilityId = PickFromPool(ActPool());
    const UnitList target = PatternChoice::PickOne(
        PatternChoice::Able(towardsFoes ? roster.GetEnemyList() : roster.GetPartyList()));
    if (target.empty())
        return;
    SubmitAbility(abilityId, target, kind);
}

std::int32_t RandomPoolBehaviour::PickFromPool(const std::vector<std::int32_t>& pool) {
    if (pool.empty())
        return 0;
    return pool[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(pool.size())))];
}

std::vector<std::int32_t> RandomPoolBehaviour::ActPool() {
    std::vector<std::int32_t> pool = RuleDataTables::GetIdSet(kActPoolSet);
    // Ids past the third are dropped, and a shorter set keeps its length, so two ids are drawn one
    // time in two each.
    if (pool.size() > kActPoolSize)
        pool.resize(kActPoolSize);
    return pool;
}

void RandomPoolBehaviour::SubmitAbility(std::int32_t abilityId, const UnitList& targets, std::int32_t kind) {
    const AbilityRecord* ability = AiRecords::Ability(abilityId);
    if (ability == nullptr) {
        eng::Debug::LogWarning(fmt::format(
            "RandomPoolBehaviour: ability {} of the pool has no ability record; the unit submits nothing",
            abilityId));
        return;
    }
    SubmitAction(
        PatternChoice::Build(RequireOwner("RandomPoolBehaviour::SubmitAbility"), targets, *ability, kind));
}

}  // namespace game
