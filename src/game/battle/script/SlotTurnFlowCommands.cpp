// The rhythm of a slot script: the wait that parks it until something concerns its foe (or ends it when
// the foe or the battle is finished), the turn command that queues several commands with repeat counts, and
// the runner that shows, one at a time, the reaction messages kept for the command the foe is executing.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/EnemyBehaviourBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/script/SlotCommandSupport.h"
#include "game/event/commands/MessageScriptCommands.h"
#include "game/event/interpreter/ScriptCommandTables.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/script/ScriptException.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace slot_turn {

using S = SlotCommandSupport;

// The outcome code after which a special battle's reaction messages are cut short.
constexpr std::int32_t kCutShortOutcome = 4;
// The message styles of a reaction message: the first window style, and the second for SecondStyleKeys.
constexpr std::int32_t kFirstStyle = 1;
constexpr std::int32_t kSecondStyle = 2;

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

int WaitForTrigger(ScriptContext& context) {
    SlotScriptContext& slot = S::Slot(context);
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (context.IsFirstFrame()) {
        behaviour.ClearTriggers();
        const std::int32_t current = BattleManager::Instance().GetActionQueue().GetCurrentCommandId();
        const auto found = slot.ReactionKeys.find(current);
        // The messages of the command now executing are still to come: its action flags stay.
        const bool messagesDue = found != slot.ReactionKeys.end() && !found->second.empty() &&
                                 !Contains(found->second, std::string());
        if (!messagesDue) {
            behaviour.SetActionStarted(false);
            behaviour.SetActionFinished(false);
        }
    }
    BattleScriptBridge& bridge = S::Bridge();
    if (bridge.IsOutcomeDecided())
        return 2;
    const BattleUnit* unit = bridge.FindEnemyUnit(S::GetSlotNumber(context));
    if (unit == nullptr)
        throw eng::NullReferenceException(
            fmt::format("WaitForTrigger: no foe stands on slot {}", S::GetSlotNumber(context)));
    if (unit->IsRemoved())
        return 2;
    const bool triggered = behaviour.IsTurnPending() || behaviour.IsCounterPending() ||
                           behaviour.IsTriggerPending() || behaviour.IsChoicePending() ||
                           behaviour.HasActionStarted() || behaviour.HasActionFinished();
    return triggered ? 0 : 1;
}

int QueueCommandsOnTurn(ScriptContext& context) {
    SlotScriptContext& slot = S::Slot(context);
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!behaviour.IsTurnPending())
        return 0;
    const ScriptOperands& operands = context.GetInstructionOperands();
    std::vector<std::pair<std::int32_t, std::int32_t>> counts;
    for (std::size_t i = 0; i < operands.Ints.size() && i < operands.Floats.size(); ++i) {
        const std::int32_t command = operands.Ints[i];
        if (std::any_of(counts.begin(), counts.end(),
                        [command](const auto& entry) { return entry.first == command; }))
            throw eng::ArgumentException(
                fmt::format("QueueCommandsOnTurn lists the command {} twice at instruction {}", command,
                            context.GetPc()));
        counts.emplace_back(command, static_cast<std::int32_t>(operands.Floats[i]));
    }
    if (behaviour.GetTurnNumber() != slot.TurnCounter) {
        ++slot.TurnCounter;
        return 0;
    }
    std::int32_t sum = 0;
    for (const auto& [command, count] : counts) {
        for (std::int32_t i = 0; i < count; ++i)
            behaviour.AddCommand(command);
        S::KeepInstructionKeys(context, command);
        sum += std::max(count, 0);
    }
    behaviour.StartCommands(sum, S::GetBoundUnit(context));
    ++slot.TurnCounter;
    return 0;
}

}  // namespace slot_turn

std::int32_t SlotCommandSupport::ShowReactionMessages(ScriptContext& context, bool afterAction) {
    using namespace slot_turn;
    SlotScriptContext& slot = Slot(context);
    BattleManager& battle = BattleManager::Instance();
    BattleActionQueue& queue = battle.GetActionQueue();
    // Before the action the executing command's keys; after it the keys of the command the pass before it
    // walked (the queue's current command is no longer that action's once it has finished).
    std::int32_t commandId = queue.GetCurrentCommandId();
    if (!afterAction)
        slot.ReactionCommandId = commandId;
    else if (slot.ReactionCommandId != 0)
        commandId = slot.ReactionCommandId;
    const auto found = slot.ReactionKeys.find(commandId);
    const std::vector<std::string> keys =
        found == slot.ReactionKeys.end() ? std::vector<std::string>{} : found->second;
    const auto count = static_cast<std::int32_t>(keys.size());
    std::int32_t result = 0;
    if (count > 0) {
        queue.SetHoldFlag(true);
        if (slot.ReactionIndex < 0 || slot.ReactionIndex >= count)
            throw eng::IndexOutOfRangeException(fmt::format(
                "The reaction message {} is outside the {} keys of the command being executed (slot {})",
                slot.ReactionIndex, count, GetSlotNumber(context)));
        const std::string& key = keys[static_cast<std::size_t>(slot.ReactionIndex)];
        if (Contains(slot.AfterActionKeys, key) == afterAction) {
            // The message command reads its key and style from operands of its own: the instruction's stay
            // as they are.
            const ScriptOperands& instruction = context.GetInstructionOperands();
            ScriptOperands message;
            message.Texts = {key};
            message.Ints = {Contains(slot.SecondStyleKeys, key) ? kSecondStyle : kFirstStyle,
                            instruction.Ints.size() > 1 ? instruction.Ints[1] : 0};
            message.Floats = {instruction.Floats.empty() ? 0.0 : instruction.Floats[0]};
            const auto handler =
                SlotScriptCommands::Table().find(std::string(MessageScriptCommands::kShowMessageCommand));
            if (handler == SlotScriptCommands::Table().end())
                throw ScriptException(
                    "The slot command table has no message command to show reaction messages");
            context.SetOperandOverride(&message);
            try {
                result = handler->second(context);
            } catch (...) {
                context.SetOperandOverride(nullptr);
                throw;
            }
            context.SetOperandOverride(nullptr);
        }
        if (Bridge().GetState() == kCutShortOutcome && battle.IsSpecialBattle()) {
            slot.ReactionIndex = count;
            result = 0;
            MessageWindowPresenter::Instance().Close();
        }
    }
    if (result != 0)
        return result;
    ++slot.ReactionIndex;
    if (slot.ReactionIndex < count)
        return 0;
    EnemyBehaviourBase& behaviour = GetBoundBehaviour(context);
    behaviour.SetActionStarted(false);
    behaviour.SetActionFinished(false);
    slot.ReactionIndex = 0;
    if (afterAction)
        slot.ReactionCommandId = 0;
    queue.SetHoldFlag(false);
    return 0;
}

void AddSlotTurnFlowCommands(EventScriptCommands::CommandTable& table) {
    using namespace slot_turn;
    AddSlotCommand(table, "WaitForTrigger", &WaitForTrigger);
    AddSlotCommand(table, "QueueCommandsOnTurn", &QueueCommandsOnTurn);
}

}  // namespace game
