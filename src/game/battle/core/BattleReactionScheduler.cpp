/*
 * Turns the results of a played action into reaction entries and plays them back later.
 * CollectFromResultSet walks the action's targets, tries the defeat list first, and offers the
 * target to the miss, hit and ally-command lists only if the rules, the action and the unit's
 * count allow it. RunNext takes entries out in the order they were collected and passes them
 * through Play to the unit's reaction component. Each hit, ally-command or miss reaction it plays
 * raises the unit's count, which closes CanReact for both playing and collecting until ResetCounts
 * is called.
 */
#include "game/battle/core/BattleReactionScheduler.h"

#include <algorithm>

#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

constexpr int kBattleReactionSchedulerIdColumn = 0;
constexpr int kSideColumn = 7;
constexpr std::int32_t kOwnSide = 2;
constexpr std::int32_t kBattleReactionSchedulerKnockedOut = 5;
constexpr std::int32_t kKnockoutHoldCondition = 659;
constexpr std::int32_t kHoldLiftCondition = 602;
constexpr std::int32_t kWaitingKindA = 5;
constexpr std::int32_t kWaitingKindB = 6;
// Compared with the kind of the action itself, while kWaitingKindB is compared with the front of
// the priority queue and kAllyKindB with a result's kind. The shared value 6 does not make them
// interchangeable.
constexpr std::int32_t kNoDefeatReactionKind = 6;
// Result kinds: the action missed (or did nothing), and the kinds an ally-side command answers whatever the
// amount.
constexpr std::int32_t kMissKindA = -1;
constexpr std::int32_t kMissKindB = 2;
constexpr std::int32_t kAllyKindA = 4;
constexpr std::int32_t kAllyKindB = 6;

// Null while no run is current. Callers then see every id list as empty and the reaction limit as
// 0.
const BattleContextData* Lists() {
    const RunContext* run = SharedContext::GetCurrent();
    return run == nullptr ? nullptr : &run->battle;
}

bool Listed(const std::vector<std::int32_t>* ids, std::int32_t id) {
    return ids != nullptr && std::find(ids->begin(), ids->end(), id) != ids->end();
}

std::int32_t FirstCommandId(const BattleAction& action) {
    const MasterRecord* first = action.GetFirstCommand();
    return first == nullptr ? 0 : first->GetInt(kBattleReactionSchedulerIdColumn);
}

bool BattleReactionSchedulerHolds(const BattleUnit& unit, std::int32_t conditionId) {
    const BattleUnitStatus* parameters = unit.GetParameters();
    return parameters != nullptr && BattleUtility::HasCondition(parameters->Conditions(), conditionId);
}

bool IsDisabled(const BattleUnit& unit) {
    const BattleUnitStatus* parameters = unit.GetParameters();
    return parameters != nullptr && parameters->IsDisabled();
}

// Null means either that the table has no entry for the unit or that its entry holds no result.
const ActionResult* ResultOf(const BattleReactionScheduler::ResultMap& results, BattleUnit& unit) {
    const auto found = results.find(&unit);
    return found == results.end() ? nullptr : found->second.get();
}

// A missing result is not a miss, so a unit whose entry is null is still treated as hit.
bool Missed(const ActionResult* result) {
    return result != nullptr && (result->GetKind() == kMissKindA || result->GetKind() == kMissKindB);
}

std::size_t CountOf(const BattleReactionScheduler::EntryList& list, const BattleUnit& unit) {
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [&unit](const auto& entry) { return entry.unit == &unit; }));
}

void DropUnit(BattleReactionScheduler::EntryList& list, const BattleUnit* unit) {
    // The remaining entries keep their order, which is the order RunNext plays them in.
    std::erase_if(list, [unit](const auto& entry) { return entry.unit == unit; });
}

// The foe's event slot context must run for it to react; party units always may.
bool SlotRunnable(const BattleUnit& unit) {
    return unit.IsPartyUnit() || BattleLoopSeams::SlotContextRunnable(unit.GetSlotIndex());
}

// The member pointer picks the reaction, so all four kinds pass the same arguments. An entry
// without a unit, reaction component or action is skipped silently, and a null result is reported
// as kind 0.
void Play(const BattleReactionScheduler::Entry& entry,
          void (BattleUnit::Reactions::*react)(const BattleUnit::Reactions::UnitList&, BattleUnit*,
                                               std::int32_t, const MasterRecord*, const MasterRecord*)) {
    BattleUnit::Reactions* reactions = entry.unit == nullptr ? nullptr : entry.unit->GetReactions();
    if (reactions == nullptr || entry.action == nullptr)
        return;
    const BattleAction& action = *entry.action;
    const OwnedItem* item = action.GetFirstItem();
    const MasterRecord* itemRecord = item == nullptr ? nullptr : item->GetKindOneDetail();
    (reactions->*react)(action.targets, action.actor, entry.result == nullptr ? 0 : entry.result->GetKind(),
                        action.GetFirstCommand(), itemRecord);
}

}  // namespace

void BattleReactionScheduler::CollectReactions(const std::shared_ptr<BattleAction>& action,
                                               const BattleTaskBase& task) {
    // A null player still goes through as a null table: it collects nothing but reports size 0 to
    // the foes.
    for (const auto& player : task.GetAllEffectPlayers())
        CollectFromResultSet(action, player == nullptr ? nullptr : player->Results().get());
}

void BattleReactionScheduler::CollectFromResultSet(const std::shared_ptr<BattleAction>& action,
                                                   const ResultMap* results) {
    // Every foe learns how many units the set holds results for, also when nothing is collected below.
    const auto size = static_cast<std::int32_t>(results == nullptr ? 0 : results->size());
    for (BattleUnit* enemy : BattleManager::Instance().GetEnemyUnits())
        if (enemy != nullptr)
            enemy->SetResultTableSize(size);
    if (action == nullptr)
        return;
    // Only the front of the priority queue is looked at. While it is of kind 5 or 6, this table
    // yields no reactions, defeat reactions included.
    const auto& priority = BattleManager::Instance().GetActionQueue().GetPriorityQueue();
    if (!priority.empty() &&
        (priority.front()->kind == kWaitingKindA || priority.front()->kind == kWaitingKindB))
        return;
    for (BattleUnit* target : action->targets) {
        if (target == nullptr || !SlotRunnable(*target))
            continue;
        // A unit already waiting in the defeat list takes no further reactions. The find also
        // guarantees the entry that the adders below read with at(), which would throw without it.
        if (results == nullptr || results->find(target) == results->end() || CountOf(defeat_, *target) > 0)
            continue;
        // Runs ahead of the checks below, so a defeat reaction can be queued even if the action
        // has noReactions set or the unit has used up its limit.
        AddDefeatReaction(*target, action, *results);
        // CanReact counts reactions already played, not those queued; the number of waiting hits
        // is capped separately in AddHitReaction.
        if (BattleRules::Current().AcceptsReaction(*target, *action) && !action->noReactions &&
            CanReact(*target)) {
            AddMissReaction(*target, action, *results);
            AddHitReaction(*target, action, *results);
            AddAllyCommandReaction(*target, action, *results);
        }
    }
}

void BattleReactionScheduler::AddDefeatReaction(BattleUnit& unit, const std::shared_ptr<BattleAction>& action,
                                                const ResultMap& results) {
    // The hold flag is set before the knockout test, so a unit that is still standing can receive
    // it. It takes condition 659 without condition 602, and a first command from the
    // knockoutCommands list.
    const BattleContextData* lists = Lists();
    if (BattleReactionSchedulerHolds(unit, kKnockoutHoldCondition) &&
        Listed(lists == nullptr ? nullptr : &lists->knockoutCommands, FirstCommandId(*action)) &&
        !BattleReactionSchedulerHolds(unit, kHoldLiftCondition) && unit.GetParameters() != nullptr)
        unit.GetParameters()->SetHoldFlag(true);
    // Either sign of a knockout is enough: the parameters report the unit disabled, or it holds
    // condition 5.
    if (!IsDisabled(unit) && !BattleReactionSchedulerHolds(unit, kBattleReactionSchedulerKnockedOut))
        return;
    const ActionResult* result = ResultOf(results, unit);
    if (Missed(result)) {
        if (BattleUnit::Reactions* reactions = unit.GetReactions())
            reactions->NotifyNoEffect();
        return;
    }
    // Two hits already waiting for the unit keep the defeat reaction out; one does not.
    if (CountOf(hit_, unit) > 1 || action->kind == kNoDefeatReactionKind)
        return;
    defeat_.push_back({action, &unit, results.at(&unit)});
}

void BattleReactionScheduler::AddHitReaction(BattleUnit& unit, const std::shared_ptr<BattleAction>& action,
                                             const ResultMap& results) {
    // A miss never becomes a hit entry; the component is only told that nothing took effect. The
    // miss itself was queued just before by AddMissReaction.
    if (Missed(ResultOf(results, unit))) {
        if (BattleUnit::Reactions* reactions = unit.GetReactions())
            reactions->NotifyNoEffect();
        return;
    }
    // A busy unit answers a hit only while the game rules' act test passes on its parameters: none of its
    // conditions stops it (the test the queue applies to the foes when it asks whether they may still act).
    if (unit.IsBusy() &&
        (unit.GetParameters() == nullptr || ConditionRules::IsDisabled(*unit.GetParameters())))
        return;
    const BattleContextData* lists = Lists();
    // Each unit has at most two waiting hits, counted over all collected actions: with one queued
    // a second is accepted, and a third is dropped.
    if (CountOf(hit_, unit) >= 2 ||
        Listed(lists == nullptr ? nullptr : &lists->hitReactionExcludedCommands, FirstCommandId(*action)))
        return;
    hit_.push_back({action, &unit, results.at(&unit)});
}

void BattleReactionScheduler::AddMissReaction(BattleUnit& unit, const std::shared_ptr<BattleAction>& action,
                                              const ResultMap& results) {
    // The cap is read from the hit list, so a unit with two waiting hits gets no miss entry.
    if (CountOf(hit_, unit) >= 2 || !Missed(ResultOf(results, unit)))
        return;
    miss_.push_back({action, &unit, results.at(&unit)});
}

void BattleReactionScheduler::AddAllyCommandReaction(BattleUnit& unit,
                                                     const std::shared_ptr<BattleAction>& action,
                                                     const ResultMap& results) {
    const MasterRecord* first = action->GetFirstCommand();
    if (action->noReactions || first == nullptr || first->GetInt(kSideColumn) != kOwnSide)
        return;
    const ActionResult* result = ResultOf(results, unit);
    // Kinds 4 and 6 pass whatever the amount, and so does a null result. Any other kind needs a
    // negative value: -30 is queued, while 0 or 30 is not.
    if (result != nullptr && result->GetKind() != kAllyKindA && result->GetKind() != kAllyKindB &&
        result->GetValue(true) >= 0)
        return;
    allyCommand_.push_back({action, &unit, results.at(&unit)});
}

bool BattleReactionScheduler::AddDefeatReactionFor(BattleUnit& unit,
                                                   const std::shared_ptr<BattleAction>& action,
                                                   const ResultMap* results) {
    // The caller decides that the unit is defeated: unlike AddDefeatReaction, this does not test
    // for a knockout, nor does it require the table to hold the unit. Condition 602 rules the
    // reaction out.
    if (action == nullptr || !SlotRunnable(unit) || results == nullptr || CountOf(defeat_, unit) > 0 ||
        BattleReactionSchedulerHolds(unit, kHoldLiftCondition) || CountOf(hit_, unit) >= 2 ||
        action->kind == kNoDefeatReactionKind)
        return false;
    // The result of the action's first target stands for the unit's.
    std::shared_ptr<ActionResult> result;
    // With no targets, or no entry for the first one, the result stays null. The reaction is still
    // queued and plays with kind 0.
    if (!action->targets.empty())
        if (const auto found = results->find(action->targets.front()); found != results->end())
            result = found->second;
    defeat_.push_back({action, &unit, result});
    return true;
}

void BattleReactionScheduler::RunNext() {
    if (!defeat_.empty()) {
        // Copied, because DropUnit below erases this entry from the list while its unit is still
        // needed.
        const Entry entry = defeat_.front();
        Play(entry, &BattleUnit::Reactions::ReactToDefeat);
        for (EntryList* list : {&hit_, &miss_, &defeat_, &allyCommand_})
            DropUnit(*list, entry.unit);
    }
    // A defeat does not end the call. If A has a defeat and a hit waiting and B has a hit, A's
    // defeat plays, A's hit is dropped and B's hit plays, all in one call. The defeat itself is
    // not counted against the limit.
    Entry played;
    if (!hit_.empty()) {
        played = hit_.front();
        // Removed before it is played, so the list no longer holds the entry while the reaction
        // component runs.
        hit_.erase(hit_.begin());
        // Must be set before ReactToHit, so that the component has the sign of this hit and not of
        // an earlier one. A null result counts as not negative.
        if (BattleUnit::Reactions* reactions = played.unit == nullptr ? nullptr : played.unit->GetReactions())
            reactions->SetNegativeAmount(played.result != nullptr && played.result->GetValue(true) < 0);
        Play(played, &BattleUnit::Reactions::ReactToHit);
    } else if (!allyCommand_.empty()) {
        played = allyCommand_.front();
        allyCommand_.erase(allyCommand_.begin());
        Play(played, &BattleUnit::Reactions::ReactToAllyCommand);
    } else if (!miss_.empty()) {
        played = miss_.front();
        miss_.erase(miss_.begin());
        Play(played, &BattleUnit::Reactions::ReactToMiss);
    } else {
        return;
    }
    if (played.unit == nullptr)
        return;
    // With a limit of 1, the first reaction raises the count to 1, 1 < 1 fails, and the unit's
    // other entries are dropped. Its defeat entries are left in place, since the limit does not
    // apply to them.
    IncrementCount(*played.unit);
    if (!CanReact(*played.unit))
        for (EntryList* list : {&hit_, &allyCommand_, &miss_})
            DropUnit(*list, played.unit);
}

bool BattleReactionScheduler::HasPending() const {
    return !hit_.empty() || !miss_.empty() || !defeat_.empty() || !allyCommand_.empty();
}

bool BattleReactionScheduler::CanReact(const BattleUnit& unit) const {
    const BattleContextData* lists = Lists();
    // Without a current run the limit is 0, so no unit can react. A unit with no count yet is
    // taken as 0.
    const std::int32_t limit = lists == nullptr ? 0 : lists->reactionLimit;
    const auto found = counts_.find(&unit);
    return (found == counts_.end() ? 0 : found->second) < limit;
}

void BattleReactionScheduler::IncrementCount(const BattleUnit& unit) {
    ++counts_[&unit];
}

}  // namespace game
