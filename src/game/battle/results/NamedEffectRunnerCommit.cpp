// NamedEffectRunner's Commit: the computed results written into one target (and, for a few effects, the
// actor) at a time.

#include <fmt/format.h>

#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/results/NamedEffectRunner.h"
#include "game/battle/results/NamedEffectTables.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// Writes already computed results into the live units, one target per call. Commit turns the
// effect name into a role and switches on it; depending on the role, the amounts come from the hp
// and mp maps, from fixed records or from a random draw. The sign of a stored amount differs by
// role, so each case decides whether to negate it. Condition 34 and the two captures go through
// their own helpers, and a capture also changes the battle's reward tally and rewardId_. Roles
// that read a map need the unit's entry to be in it before the call.
constexpr std::int32_t kHpKind = 2;
constexpr std::int32_t kMpKind = 3;
constexpr std::int32_t kLevelKind = 1;
constexpr std::int32_t kCommitKnockOutId = 5;
constexpr std::int32_t kGrantedConditionId = 673;
constexpr std::int32_t kLevelModifierKey = 1;
// The trimmed capture never picks the stored rewards at these positions.
constexpr std::size_t kTrimmedFirst = 3;
// Both positions are zero-based in the full list, so they name the fourth and the second reward.
constexpr std::size_t kTrimmedSecond = 1;

// The value of the unit's entry; the entry must be there.
std::int32_t EntryValue(const NamedEffectRunner::ResultMap& map, BattleUnit* unit) {
    // at() throws on a missing unit, where operator[] would quietly add an empty entry.
    return map.at(unit)->GetValue(false);
}

}  // namespace

void NamedEffectRunner::CommitCondition34(BattleUnit* target) {
    const ConditionRecord* record = BattleUtility::FindConditionByKey(34);
    CharacterParameter* parameters = target != nullptr ? target->GetParameters() : nullptr;
    if (record == nullptr || parameters == nullptr)
        return;
    const auto affinities = parameters->GetStatusAffinities();
    // The affinities are keyed by the record's own id, not by the lookup key 34. A code of 1
    // blocks the condition; a missing entry or another code lets it through.
    const auto found = affinities.find(record->GetId());
    if (found != affinities.end() && found->second == 1)
        return;
    parameters->Conditions().push_back(record);
}

// Draws one reward from the foe's capture entry, adds it to the battle tally, then takes all of
// the foe's HP. Each early return leaves the tally, rewardId_ and the foe's HP as they were.
void NamedEffectRunner::CommitCapture(BattleUnit* target, bool trimmed) {
    // Party units and null targets get no record and so no entry, which sends them to the logged
    // return below. Past that check the target is known to be non-null.
    const MasterRecord* record =
        target != nullptr && !target->IsPartyUnit() ? target->GetUnitRecord() : nullptr;
    const NamedEffectTables::CaptureEntry* entry =
        record != nullptr ? NamedEffectTables::Current().FindCapture(record->GetId()) : nullptr;
    const std::int32_t commandId = command_ != nullptr ? command_->GetId() : 0;
    if (entry == nullptr) {
        Log(fmt::format("the command record {} captured a unit without a capture entry; no reward",
                        commandId));
        return;
    }
    // A copy, because the trimming below erases from it and the shared table must keep its full
    // list.
    std::vector<std::int32_t> pool = entry->rewardIds;
    if (trimmed) {
        // Index 3 must exist before it is erased, so four rewards are the least that pass.
        if (pool.size() <= kTrimmedFirst) {
            Log(fmt::format(
                "the capture entry of the foe {} holds {} rewards, fewer than the trimmed capture's "
                "four; no reward",
                entry->enemyId, pool.size()));
            return;
        }
        // The higher position goes first so that the lower one does not shift. From A, B, C, D, E
        // this drops D, then B, and leaves A, C, E; in the other order the second erase would hit
        // E.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(kTrimmedFirst));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(kTrimmedSecond));
    }
    // Only an untrimmed capture can end up here, since trimming leaves at least two rewards.
    if (pool.empty()) {
        Log(fmt::format("the capture entry of the foe {} lists no reward; no reward", entry->enemyId));
        return;
    }
    const std::int32_t rewardId =
        pool[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(pool.size())))];
    BattleManager::Instance().GetRewardTally().AddCapturedReward(rewardId, 1);
    rewardId_ = rewardId;
    CharacterParameter* parameters = target->GetParameters();
    // Adding the negated current HP removes all of it: a foe with 350 HP receives -350.
    BattleUtility::AddToParameter(parameters, kHpKind, -parameters->GetCurrentHp());
}

void NamedEffectRunner::Commit(BattleUnit* actor, BattleUnit* target, const ResultMap& hp,
                               const ResultMap& mp, const std::string& effectName) {
    CharacterParameter* targetParameters = target != nullptr ? target->GetParameters() : nullptr;
    CharacterParameter* actorParameters = actor != nullptr ? actor->GetParameters() : nullptr;
    switch (NamedEffectTables::Current().RoleOf(effectName)) {
        case NamedEffect::InflictCondition34:
            CommitCondition34(target);
            break;
        case NamedEffect::ShareActorHp: {
            const std::int32_t amount = EntryValue(hp, target);
            // Healing turns into damage for a target with reversed healing: an amount of 80 is
            // applied as -80.
            const bool reversed = targetParameters != nullptr && targetParameters->IsHealingReversed();
            BattleUtility::AddToParameter(targetParameters, kHpKind, reversed ? -amount : amount);
            break;
        }
        case NamedEffect::HalfLevelDrop: {
            const std::int32_t amount = EntryValue(hp, target);
            // The hp map's entry counts levels for this role. The same drop goes into the level
            // and into modifier table A, so the two stay in step.
            BattleUtility::AddToParameter(targetParameters, kLevelKind, -amount);
            target->GetModifierTables().AddToTableA(kLevelModifierKey, -amount);
            break;
        }
        case NamedEffect::DrainHpMp: {
            // The actor's entries hold the drained amounts as negatives: the actor gains, the target loses.
            const std::int32_t drainedHp = EntryValue(hp, actor);
            const std::int32_t drainedMp = EntryValue(mp, actor);
            // With a stored -40 the actor receives +40 and the target -40; the MP pair works the
            // same way. Both entries belong to the actor, so the target needs none for this role.
            BattleUtility::AddToParameter(actorParameters, kHpKind, -drainedHp);
            BattleUtility::AddToParameter(targetParameters, kHpKind, drainedHp);
            BattleUtility::AddToParameter(actorParameters, kMpKind, -drainedMp);
            BattleUtility::AddToParameter(targetParameters, kMpKind, drainedMp);
            break;
        }
        // These roles store damage as a positive number, so 1000 in the map is applied as -1000.
        case NamedEffect::FixedDamage1000:
        case NamedEffect::RecordCounterDamage:
        case NamedEffect::MoneyAttack:
        case NamedEffect::LevelDamage:
        case NamedEffect::TakeItem:
            BattleUtility::AddToParameter(targetParameters, kHpKind, -EntryValue(hp, target));
            break;
        case NamedEffect::CaptureReward:
            CommitCapture(target, false);
            break;
        case NamedEffect::CaptureRewardTrimmed:
            CommitCapture(target, true);
            break;
        case NamedEffect::KnockOut:
            if (targetParameters != nullptr) {
                targetParameters->SetCurrentHp(0);
                // The condition is added only if it is not yet listed, so a target already
                // carrying it gets no second entry.
                if (!BattleUtility::HasCondition(targetParameters->Conditions(), kCommitKnockOutId))
                    BattleManager::Instance().GetConditionManager().AddCondition(*target, kCommitKnockOutId);
            }
            break;
        // The actor receives this condition, not the target, and a record is appended on each
        // call.
        case NamedEffect::Grant673:
            if (const ConditionRecord* record = BattleUtility::FindConditionByKey(kGrantedConditionId);
                record != nullptr && actorParameters != nullptr)
                actorParameters->Conditions().push_back(record);
            break;
        // Roles without a case write nothing here, but control still goes on to the extra hits
        // after the switch.
        default:
            break;
    }
    // The item entry's extra hits land on top of whatever the effect did (an effect that subtracted the HP
    // result already subtracts it twice: the callers count on it).
    if (HasSpreadHitsLink())
        BattleUtility::AddToParameter(targetParameters, kHpKind, -EntryValue(hp, target));
}

}  // namespace game
