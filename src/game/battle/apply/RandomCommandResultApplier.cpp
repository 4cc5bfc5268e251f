/*
 * Works out the standard results, then draws one follow-up command by weight and queues it as a
 * new action of the same actor. Control runs from ComputeAllResults to QueueRandomCommand, which
 * narrows the table rows with SelectRows, draws, checks the command against the battle rules and
 * hands it to CreateCommandAction. That step chooses the targets and labels them through
 * GetTargetType. The running action is the shared input: its actor, targets, used items and first
 * command steer the draw and are carried into the new action.
 */
#include "game/battle/apply/RandomCommandResultApplier.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"

namespace game {

namespace {

constexpr int kFollowUpGroupColumn = 1;
constexpr int kFollowUpCommandColumn = 2;
constexpr int kFollowUpWeightColumn = 3;
constexpr int kFollowUpKeyColumn = 4;
// Read from the drawn command's ability record, not from a follow-up row.
constexpr int kFollowUpIdColumn = 0;
constexpr std::int32_t kFollowUpActionKind = 5;

bool IsSingleFollowUpScope(std::int32_t scope) {
    return scope == 1 || scope == 3 || scope == 5 || scope == 7 || scope == 13;
}

// An action without a first command gives 0, which differs from the chained category, so its
// follow-up is treated as unchained.
std::int32_t FollowUpCategoryOf(const MasterRecord* command) {
    return command == nullptr ? 0 : command->GetInt(RandomCommandResultApplier::kCategoryColumn);
}

}  // namespace

// No flag records that a draw was made, so each call draws again and may queue another action.
void RandomCommandResultApplier::ComputeAllResults() {
    StandardResultApplier::ComputeAllResults();
    QueueRandomCommand();
}

std::vector<const FollowUpRecord*> RandomCommandResultApplier::SelectRows(
    const std::vector<const FollowUpRecord*>& rows, const std::vector<std::int32_t>& held) {
    // The distinct keys in order of first appearance. That order is the priority when the actor's
    // conditions match several groups.
    std::vector<std::int32_t> keys;
    for (const FollowUpRecord* row : rows)
        if (std::find(keys.begin(), keys.end(), row->GetInt(kFollowUpKeyColumn)) == keys.end())
            keys.push_back(row->GetInt(kFollowUpKeyColumn));
    // Key 0 stands unless a group matches, so the default rows need no test of their own.
    std::int32_t chosen = 0;
    for (const std::int32_t key : keys) {
        // Rows keyed 7, 0, 9, 7 give the keys 7, 0, 9. If the actor's conditions appear in group 9
        // alone, 9 is chosen and just the third row is returned; if they appear in both 7 and 9,
        // the first and fourth rows are.
        const std::vector<std::int32_t> ids = GameRules::ConditionGroupIds(key);
        const bool holds = std::any_of(ids.begin(), ids.end(), [&held](std::int32_t id) {
            return std::find(held.begin(), held.end(), id) != held.end();
        });
        if (holds) {
            chosen = key;
            break;
        }
    }
    // Can end up empty: when no group matches and no row has key 0, the caller gets nothing to
    // draw from.
    std::vector<const FollowUpRecord*> candidates;
    for (const FollowUpRecord* row : rows)
        if (row->GetInt(kFollowUpKeyColumn) == chosen)
            candidates.push_back(row);
    return candidates;
}

void RandomCommandResultApplier::QueueRandomCommand() {
    BattleAction& action = RequireAction("RandomCommandResultApplier::QueueRandomCommand");
    const std::string group = std::to_string(GetParameterA());
    std::vector<const FollowUpRecord*> rows;
    for (const FollowUpRecord* row : RecordLookup::Records<FollowUpRecord>())
        if (row->GetInt(kFollowUpGroupColumn) == GetParameterA())
            rows.push_back(row);
    if (rows.empty()) {
        Log("random follow-up:");
        Log("no rows of follow-up group " + group);
        Log("nothing is queued");
        return;
    }
    // Stays empty without an actor or its parameters, which leads SelectRows to the default rows.
    std::vector<std::int32_t> held;
    if (action.actor != nullptr && action.actor->GetParameters() != nullptr)
        held = BattleUtility::GetCurrentConditionIds(*action.actor->GetParameters());
    const std::vector<const FollowUpRecord*> candidates = SelectRows(rows, held);
    // A group whose rows all need conditions the actor does not hold has nothing to draw from.
    if (candidates.empty()) {
        Log("random follow-up: follow-up group " + group + " has no rows for the actor's conditions");
        return;
    }
    // Built in the same order as the candidates, so the drawn index addresses both lists.
    std::vector<int> weights;
    for (const FollowUpRecord* row : candidates)
        weights.push_back(row->GetInt(kFollowUpWeightColumn));
    const int index = RandomUtil::PickWeighted(weights);
    // Guards the element access below; a draw that yields no usable index ends here with a log
    // line.
    if (index < 0 || index >= static_cast<int>(candidates.size())) {
        Log("random follow-up: follow-up group " + group + " gave no row");
        return;
    }
    const std::int32_t commandId =
        candidates[static_cast<std::size_t>(index)]->GetInt(kFollowUpCommandColumn);
    const MasterRecord* command = RecordLookup::Find<AbilityRecord>(commandId);
    if (command == nullptr) {
        Log("random follow-up: follow-up group " + group + " names command " + std::to_string(commandId) +
            ", which has no record; nothing is queued");
        return;
    }
    // Taken from the action being resolved, not from the drawn command. It both skips the rules
    // check and is passed on to the queued action, so a chain stays marked as one.
    const bool chained = FollowUpCategoryOf(action.GetFirstCommand()) == kChainedCategory;
    // The rules are asked only when no items are used and the action is not chained. If command B
    // has no record either, the drawn command is kept although it was refused. The fallback itself
    // is not checked against the rules.
    if (action.usedItems->empty() && !chained && !BattleRules::Current().AllowsCommand(action.actor, command))
        if (const MasterRecord* fallback = RecordLookup::Find<AbilityRecord>(GetParameterB()))
            command = fallback;
    // Logged after the fallback, so the id is that of the command really queued.
    Log("random follow-up: command " + std::to_string(command->GetInt(kFollowUpIdColumn)));
    std::shared_ptr<BattleAction> queued = CreateCommandAction(*command);
    queued->chainFlag = chained;
    BattleManager::Instance().GetActionQueue().Enqueue(std::move(queued));
}

std::shared_ptr<BattleAction> RandomCommandResultApplier::CreateCommandAction(const MasterRecord& command) {
    BattleAction& action = RequireAction("RandomCommandResultApplier::CreateCommandAction");
    // A copy, so clearing or refilling it leaves the resolving action's own target list as it was.
    std::vector<BattleUnit*> targets = action.targets;
    // Takes precedence over C 1 here: the party-wide command gathers its own targets. The
    // swapped-side step further down depends on C 1 alone and can still apply to it.
    if (command.GetInt(kFollowUpIdColumn) == kPartyWideCommand) {
        targets.clear();
        for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
            // Units without a status are left out, since their conditions cannot be read.
            const BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
            if (parameters == nullptr)
                continue;
            const auto& held = parameters->Conditions();
            const bool blocked = std::any_of(held.begin(), held.end(), [](const ConditionRecord* record) {
                return record != nullptr && record->GetInt(kBlockingFlagColumn) == 1;
            });
            if (!blocked)
                targets.push_back(unit);
        }
    } else if (GetParameterC() == 1) {
        targets = AiTargetRules::TargetsForCommandRecord(&command, action.actor, targets, false, false);
    }
    const BattleAction::CommandList commands{&command};
    std::shared_ptr<BattleAction> created =
        BattleAction::InitWithItems(action.actor, targets, nullptr, &commands, action.usedItems.get(),
                                    kFollowUpActionKind, GetTargetType(targets, command), 1, 0, 0, 1);
    // An actor whose sides are swapped aims the fresh targets as its swapped sides see them.
    if (GetParameterC() == 1 && action.actor != nullptr && BattleUtility::IsSideSwapped(action.actor)) {
        // The actor's own side goes first and the opposing side second, by its real membership:
        // for an enemy actor the enemy units are passed first. The created action is changed in
        // place, before it is returned and queued.
        BattleManager& battle = BattleManager::Instance();
        const std::vector<BattleUnit*> party = battle.GetPartyUnits();
        const std::vector<BattleUnit*> enemies = battle.GetEnemyUnits();
        const bool partyActor = action.actor->IsPartyUnit();
        BattleActionQueue::RetargetForCondition(*action.actor, *created, partyActor ? party : enemies,
                                                partyActor ? enemies : party);
    }
    return created;
}

std::int32_t RandomCommandResultApplier::GetTargetType(const std::vector<BattleUnit*>& targets,
                                                       const MasterRecord& command) const {
    // Single or whole comes from the command's scope, not from the number of targets: a party
    // actor with scope 3 and two enemy targets still gets the one-enemy type.
    const bool single = IsSingleFollowUpScope(command.GetInt(BattleAction::kScopeColumn));
    const bool allParty = std::all_of(targets.begin(), targets.end(), [](const BattleUnit* unit) {
        return !BattleUtility::IsNotPartyUnit(unit);
    });
    const bool allOther =
        !targets.empty() && std::all_of(targets.begin(), targets.end(), [](const BattleUnit* unit) {
            return BattleUtility::IsNotPartyUnit(unit);
        });
    const BattleAction* action = GetAction();
    // Without an action the sides are read as a non-party actor sees them.
    const bool partyActor = action != nullptr && !BattleUtility::IsNotPartyUnit(action->actor);
    const bool ownSide = partyActor ? allParty : allOther;
    const bool otherSide = partyActor ? allOther : allParty;
    // The type names are relative to the actor: a non-party actor aiming at non-party units gets
    // the party types. Targets from both sides match neither test and fall through to no target.
    if (ownSide)
        return single ? BattleAction::kOnePartyUnit : BattleAction::kWholeParty;
    if (otherSide)
        return single ? BattleAction::kOneEnemyUnit : BattleAction::kWholeEnemySide;
    return BattleAction::kNoTarget;
}

}  // namespace game
