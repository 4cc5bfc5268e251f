/*
 * Turns one combo command into a chain of queued actions. Set-up compares the command's id with
 * two static tables: an id that opens a table queues that table's follow-ups and starts the chain,
 * and an id that ends one closes it. The follow-ups are separate actions, so the end is noticed
 * when the set-up of the closing command runs. The tables are shared by all tasks of this class
 * and must be filled before a combo can open.
 */
#include "game/battle/tasks/ComboCommandTask.h"

#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr int kComboIdColumn = 0;
constexpr std::int32_t kFollowUpMode = 1;
constexpr std::int32_t kFinalFollowUpMode = 2;

// An empty table is all zeros, so without the test against 0 a command with id 0 would seem to
// open it.
bool Opens(const ComboCommandTask::ComboTable& table, std::int32_t id) {
    return table[0] != 0 && table[0] == id;
}

// Element 0 is tested here too, because element 3 of an empty table is also 0 and would match a
// command with id 0.
bool Ends(const ComboCommandTask::ComboTable& table, std::int32_t id) {
    return table[0] != 0 && table[3] == id;
}

}  // namespace

// The table is created empty on the first call and returned by reference, so a caller can fill it
// in place. A static reset empties it again.
ComboCommandTask::ComboTable& ComboCommandTask::TableA() {
    static ComboTable table{};
    ENG_REGISTER_STATIC_RESET([] { table = ComboTable{}; });
    return table;
}

ComboCommandTask::ComboTable& ComboCommandTask::TableB() {
    static ComboTable table{};
    ENG_REGISTER_STATIC_RESET([] { table = ComboTable{}; });
    return table;
}

void ComboCommandTask::SetupPhaseStates() {
    PlainCommandTask::SetupPhaseStates();
    const BattleAction& action = RequireAction("ComboCommandTask::SetupPhaseStates");
    const MasterRecord* command = action.GetFirstCommand();
    if (action.actor == nullptr || !action.actor->IsPartyUnit() || command == nullptr)
        return;
    const std::int32_t id = command->GetInt(kComboIdColumn);
    const BattleRules& rules = BattleRules::Current();
    // Opening is tested before ending, so an id that does both starts a new chain and does not
    // close one. With a table of 10, 11, 12, 13, command 10 queues the other three and starts the
    // chain, 11 and 12 do neither, and 13 ends it.
    if (Opens(TableA(), id) || Opens(TableB(), id)) {
        QueueFollowUps(id);
        rules.OnChainStart();
    } else if (Ends(TableA(), id) || Ends(TableB(), id)) {
        rules.OnChainEnd();
    }
}

void ComboCommandTask::QueueFollowUps(std::int32_t commandId) {
    // Table A wins when both tables open with the same id.
    const ComboTable* table = Opens(TableA(), commandId)   ? &TableA()
                              : Opens(TableB(), commandId) ? &TableB()
                                                           : nullptr;
    if (table == nullptr)
        return;
    const BattleAction& action = RequireAction("ComboCommandTask::QueueFollowUps");
    BattleManager& battle = BattleManager::Instance();
    for (std::size_t i = 1; i < table->size(); ++i) {
        const AbilityRecord* record = RecordLookup::Find<AbilityRecord>((*table)[i]);
        if (record == nullptr) {
            eng::Debug::LogWarningFormat("ComboCommandTask: no command record {} follows combo {}",
                                         (*table)[i], commandId);
            // A missing record drops only this follow-up; the loop goes on with the next element.
            continue;
        }
        // The list is built again for each follow-up and each makes its own draw, so the same unit
        // can be struck more than once in a combo.
        std::vector<BattleUnit*> candidates;
        for (BattleUnit* unit :
             BattleUtility::IsSideSwapped(action.actor) ? battle.GetPartyUnits() : battle.GetEnemyUnits())
            if (unit != nullptr && !BattleUtility::IsUnableToAct(unit->GetParameters(), nullptr))
                candidates.push_back(unit);
        // Nobody left to strike: the combo ends early.
        if (candidates.empty())
            return;
        BattleUnit* target =
            candidates[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(candidates.size())))];
        const BattleAction::CommandList commands{record};
        auto next =
            std::make_shared<BattleAction>(action.actor, BattleAction::UnitList{target}, action.sourceRecord,
                                           &commands, 1, 0, action.attackHand, 0, 1, false);
        // Elements 1 and 2 get mode 1, and element 3 gets mode 2. The mode follows the place in
        // the table, not the number of actions queued so far.
        next->modeValue = i == 3 ? kFinalFollowUpMode : kFollowUpMode;
        battle.GetActionQueue().Enqueue(next);
    }
}

void ComboCommandTask::OnStepInEnter() {
    // An action the rules claim skips the plain step-in altogether; an unclaimed one runs it
    // unchanged.
    if (!BattleRules::Current().ClaimsAction(RequireAction("ComboCommandTask::OnStepInEnter")))
        PlainCommandTask::OnStepInEnter();
}

void ComboCommandTask::OnCastEnter() {
    if (!BattleRules::Current().ClaimsAction(RequireAction("ComboCommandTask::OnCastEnter")))
        PlainCommandTask::OnCastEnter();
}

}  // namespace game
