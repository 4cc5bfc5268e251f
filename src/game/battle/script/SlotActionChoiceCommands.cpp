// The slot commands that make a foe choose: each asks whether its behaviour waits for a choice of its kind,
// may test the situation, picks a battle command id from its operands and hands it (with or without targets)
// to the behaviour, then keeps the instruction's message keys under that id. Each answers 0 (go on in the
// same frame) unless stated.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/EnemyBehaviourBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/script/SlotCommandSupport.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace slot_choice {

using S = SlotCommandSupport;
using UnitList = SlotCommandSupport::UnitList;

// The reaction sides a response never answers (ReactionValueB).
constexpr std::int32_t kUnansweredSideA = 2;
constexpr std::int32_t kUnansweredSideB = 5;
// The sides of the mode operands.
constexpr std::int32_t kOwnUnit = 0;
constexpr std::int32_t kPartySide = 1;
constexpr std::int32_t kEnemySide = 2;

// The units `Ints[0]` names: 0 the context's own foe, 1 the party, 2 the foes; any other value is the mode
// error of the command, showing the operand at `shownOperand`.
std::vector<BattleUnit*> UnitsOfSide(ScriptContext& context, const char* command, std::size_t shownOperand) {
    // The bound unit goes in without a null test, so the callers test each unit before using it.
    // The default branch has to leave by exception, because no value is returned after the switch.
    switch (context.GetInstructionOperands().Int(0)) {
        case kOwnUnit:
            return {SlotCommandSupport::GetBoundUnit(context)};
        case kPartySide:
            return SlotCommandSupport::Bridge().GetPartyUnits();
        case kEnemySide:
            return SlotCommandSupport::Bridge().GetEnemyUnits();
        default:
            SlotCommandSupport::ThrowMode(context, command,
                                          context.GetInstructionOperands().Int(shownOperand));
    }
}

// The build variant, command and mark condition of the marked answer to a defeat.
constexpr std::int32_t kMarkingVariant = 6;
constexpr std::int32_t kMarkAnswerCommand = 356;
constexpr std::int32_t kMarkCondition = 627;

const ScriptOperands& Ops(ScriptContext& context) {
    return context.GetInstructionOperands();
}

std::int32_t Int(ScriptContext& context, std::size_t n) {
    return Ops(context).Int(n);
}

// The response prelude: a counter waits and the foe has HP left.
bool Responding(ScriptContext& context, EnemyBehaviourBase& behaviour) {
    // The HP test runs only once a counter is known to be pending.
    return behaviour.IsCounterPending() && S::HasHp(context);
}

bool AnswersSide(EnemyBehaviourBase& behaviour) {
    // Values 2 and 5 give false; any other value, such as 0 or 3, gives true.
    const std::int32_t side = behaviour.GetReactionValueB();
    return side != kUnansweredSideA && side != kUnansweredSideB;
}

bool HasTag(EnemyBehaviourBase& behaviour, std::int32_t tag) {
    // Held in a local so that both iterators of the search come from the same list.
    const std::vector<std::int32_t> ids = behaviour.GetReactionIdList();
    return std::find(ids.begin(), ids.end(), tag) != ids.end();
}

void Respond(ScriptContext& context, EnemyBehaviourBase& behaviour, std::int32_t command,
             const UnitList* targets) {
    // A null `targets` means that no list is given, which is not the same as a list with a null
    // unit in it. Callers pass the address of a list on their own stack, so the pointer is good
    // only until this call returns.
    behaviour.ChooseCommand(command, targets);
    S::KeepInstructionKeys(context, command);
}

// A response of the id picked from `first` on, without targets; nothing when there is nothing to pick.
void RespondPicked(ScriptContext& context, EnemyBehaviourBase& behaviour, std::int32_t first) {
    // An empty pick leaves the behaviour untouched and keeps no message keys.
    if (const std::optional<std::int32_t> command = S::PickCommand(context, first))
        Respond(context, behaviour, *command, nullptr);
}

// A response aimed at one unit unless the command aims by itself or there is no unit.
void RespondAimed(ScriptContext& context, EnemyBehaviourBase& behaviour, std::int32_t command,
                  BattleUnit* target, bool nullTargetAllowed) {
    const AbilityRecord& record = S::RequireCommand(command);
    // The flag decides what a missing unit becomes. With a null target and the flag true, as
    // RespondPick passes it, the command gets a list of one null entry; with the flag false it
    // gets no list at all. A command that aims by itself gets no list in either case.
    if (S::AimsByItself(record) || (target == nullptr && !nullTargetAllowed)) {
        Respond(context, behaviour, command, nullptr);
        return;
    }
    const UnitList targets{target};
    Respond(context, behaviour, command, &targets);
}

// The shape most reaction commands share: while a counter is due and the test holds for the behaviour, the
// command of operand `at` answers.
template <class Test>
int RespondWhen(ScriptContext& context, Test test, std::size_t at) {
    // The test runs only when a response is due, and operand `at` is read only when the test holds
    // too. With operands 7 and 120, RespondOnTag answers with command 120 if tag 7 is in the
    // reaction's id list and otherwise does nothing.
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (Responding(context, behaviour) && test(behaviour))
        Respond(context, behaviour, Int(context, at), nullptr);
    return 0;
}

// The same with the command picked from operand `first` on.
template <class Test>
int RespondPickedWhen(ScriptContext& context, Test test, std::int32_t first) {
    // The operands before `first` belong to the test, so `first` must equal the number of operands
    // the test reads; otherwise a test value would be taken for a command id.
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (Responding(context, behaviour) && test(behaviour))
        RespondPicked(context, behaviour, first);
    return 0;
}

int RespondPick(ScriptContext& context) {
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!Responding(context, behaviour))
        return 0;
    // The default target is handed on even when it is null, in contrast to
    // RespondUnlessKindOnTarget.
    if (const std::optional<std::int32_t> command = S::PickCommand(context, 0))
        RespondAimed(context, behaviour, *command, behaviour.GetDefaultTarget(), true);
    return 0;
}

// Operand 0 is the side, operand 1 the condition record id, and the command is picked from operand
// 2 on.
int RespondOnAfflictedUnit(ScriptContext& context) {
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!Responding(context, behaviour) || !AnswersSide(behaviour))
        return 0;
    // Reached only when a response is due, so a bad side value raises its error only then.
    const UnitList units = UnitsOfSide(context, "RespondOnAfflictedUnit", 1);
    const std::int32_t recordId = Int(context, 1);
    UnitList candidates;
    for (BattleUnit* unit : units) {
        const BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
        // A unit must carry the condition and still be able to act; a disabled unit is passed over
        // even when it is afflicted.
        if (status != nullptr && BattleUtility::HasConditionRecordId(*status, recordId) &&
            !ConditionRules::IsDisabled(*status))
            candidates.push_back(unit);
    }
    // With no candidate the response still happens, aimed at the default target, which need not
    // have the condition. If that is null as well, RespondAimed sends the command without targets.
    BattleUnit* target = behaviour.GetDefaultTarget();
    // The empty test has to precede the draw, because an index into an empty list would be out of
    // bounds.
    if (!candidates.empty())
        target = candidates[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(candidates.size())))];
    if (const std::optional<std::int32_t> command = S::PickCommand(context, 2))
        RespondAimed(context, behaviour, *command, target, false);
    return 0;
}

int RespondOnTagAndCode(ScriptContext& context) {
    // The test is called before RespondWhen returns, so capturing the context by reference is
    // enough. Operands 0 and 1 are the tag and the code, both of which must match, and operand 2
    // is the command.
    return RespondWhen(
        context,
        [&context](EnemyBehaviourBase& b) {
            return HasTag(b, Int(context, 0)) && b.GetReactionCode() == Int(context, 1);
        },
        2);
}

int RespondOnTagPick(ScriptContext& context) {
    // Same test as RespondOnTag, but the command is picked from operand 1 on instead of being
    // operand 1 itself.
    return RespondPickedWhen(
        context, [&context](EnemyBehaviourBase& b) { return HasTag(b, Int(context, 0)); }, 1);
}

int RespondOnTag(ScriptContext& context) {
    return RespondWhen(
        context, [&context](EnemyBehaviourBase& b) { return HasTag(b, Int(context, 0)); }, 1);
}

int RespondOnCommand(ScriptContext& context) {
    // Compares the first reaction value with operand 0; the command is fixed in operand 1.
    return RespondWhen(
        context, [&context](EnemyBehaviourBase& b) { return b.GetReactionValueA() == Int(context, 0); }, 1);
}

int RespondOnCommandPick(ScriptContext& context) {
    // Operand 0 is the compared value, so the pick starts behind it at operand 1.
    return RespondPickedWhen(
        context, [&context](EnemyBehaviourBase& b) { return b.GetReactionValueA() == Int(context, 0); }, 1);
}

int RespondOnCodeCompare(ScriptContext& context) {
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!Responding(context, behaviour))
        return 0;
    const std::int32_t code = behaviour.GetReactionCode();
    const std::int32_t mode = Int(context, 1);
    // Mode 0 wants the code to equal operand 0, and mode 1 wants it to differ. With operand 0 at 5
    // and a reaction code of 5, mode 0 responds and mode 1 does not. Any other mode filters
    // nothing, so the response follows whatever the code is.
    if ((mode == 0 && code != Int(context, 0)) || (mode == 1 && code == Int(context, 0)))
        return 0;
    Respond(context, behaviour, Int(context, 2), nullptr);
    return 0;
}

int RespondOnCode(ScriptContext& context) {
    return RespondWhen(
        context, [&context](EnemyBehaviourBase& b) { return b.GetReactionCode() == Int(context, 0); }, 1);
}

int RespondOnFlagPick(ScriptContext& context) {
    // The test reads the behaviour alone and uses no operand, so the pick can start at operand 0.
    return RespondPickedWhen(
        context, [](EnemyBehaviourBase& b) { return b.IsCounterSpecial(); }, 0);
}

int RespondUnlessKindPick(ScriptContext& context) {
    // AnswersSide already has the shape of a test, so it is passed directly, and the pick starts
    // at operand 0.
    return RespondPickedWhen(context, AnswersSide, 0);
}

int RespondOnValuePick(ScriptContext& context) {
    return RespondPickedWhen(
        context, [&context](EnemyBehaviourBase& b) { return b.GetReactionValueC() == Int(context, 0); }, 1);
}

int RespondUnlessKindOnTarget(ScriptContext& context) {
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!Responding(context, behaviour) || !AnswersSide(behaviour))
        return 0;
    // Uses the same side test as RespondUnlessKindPick but aims the command. A null default target
    // turns into a response without targets.
    if (const std::optional<std::int32_t> command = S::PickCommand(context, 0))
        RespondAimed(context, behaviour, *command, behaviour.GetDefaultTarget(), false);
    return 0;
}

int RespondOnSecondTarget(ScriptContext& context) {
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!Responding(context, behaviour))
        return 0;
    if (const std::optional<std::int32_t> command = S::PickCommand(context, 0)) {
        // Does not go through RespondAimed: the one-entry list accompanies whichever command is
        // picked, without a look at the command's record or at the target.
        const UnitList targets{behaviour.GetSecondTarget()};
        Respond(context, behaviour, *command, &targets);
    }
    return 0;
}

// --- the plain and once choices ---------------------------------------------------------------------------

// The plain choice of the picked id; answers whether it queued.
bool ChoosePicked(ScriptContext& context, EnemyBehaviourBase& behaviour) {
    // The result tells Once whether to mark the instruction as done, so it must be true only after
    // the behaviour has been given a command.
    const std::optional<std::int32_t> command = S::PickCommand(context, 0);
    if (!command)
        return false;
    Respond(context, behaviour, *command, nullptr);
    return true;
}

bool RunG(ScriptContext& context) {
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    // The order of the conditions matters: ChoosePicked hands over a command as a side effect, so
    // it must come last, after both tests have passed.
    return behaviour.IsChoicePending() && S::HasHp(context) && ChoosePicked(context, behaviour);
}

bool RunF(ScriptContext& context) {
    // Differs from RunG in its gate, which is asked of the context through the support class; this
    // function makes no HP test of its own.
    return S::IsPendingF(context) && ChoosePicked(context, S::GetBoundBehaviour(context));
}

// The once guard: an instruction that has queued once answers 0 at once for the rest of the run.
int Once(ScriptContext& context, bool (*plain)(ScriptContext&)) {
    SlotScriptContext& slot = S::Slot(context);
    // The instruction is identified by its position in the script, read before the choice runs.
    // Two uses of the same command at positions 12 and 15 are therefore guarded separately.
    const std::int32_t pc = slot.GetPc();
    if (std::find(slot.DonePcs.begin(), slot.DonePcs.end(), pc) != slot.DonePcs.end())
        return 0;
    // Only a choice that was made is recorded. If position 12 finds nothing pending on one pass,
    // it may try again on the next; once it has queued, later passes return before `plain` is
    // called.
    if (plain(context))
        slot.DonePcs.push_back(pc);
    return 0;
}

int RespondG(ScriptContext& context) {
    // The result is dropped on purpose: without the once guard there is nothing to record, and the
    // script goes on either way.
    RunG(context);
    return 0;
}

int RespondGOnce(ScriptContext& context) {
    return Once(context, &RunG);
}

int RespondF(ScriptContext& context) {
    RunF(context);
    return 0;
}

int RespondFOnce(ScriptContext& context) {
    return Once(context, &RunF);
}

// --- turn commands --------------------------------------------------------------------------------------

BattleUnit* Draw(const UnitList& units) {
    // The list must not be empty, since the drawn number is used as an index; callers return early
    // when they have no candidate.
    return units[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(units.size())))];
}

void UseOn(ScriptContext& context, EnemyBehaviourBase& behaviour, std::int32_t command, BattleUnit* target) {
    const UnitList targets{target};
    // The last argument is the optional data list, which only ActOnAfflictedUnitWithData fills.
    // The target list lives no longer than this call.
    behaviour.UseCommandOn(command, &targets, nullptr);
    S::KeepInstructionKeys(context, command);
}

int ActOnAfflictedPartyMember(ScriptContext& context) {
    SlotScriptContext& slot = S::Slot(context);
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    // The counter moves at every execution, even when the command goes on to do nothing, so each
    // such instruction takes the next step number. Starting from 0, three of them in a row get the
    // gates 0, 1 and 2; at turn number 1 only the second passes.
    const std::int32_t gate = slot.TurnCounter++;
    if (gate != behaviour.GetTurnNumber())
        return 0;
    // Any one of the three pending states is enough, while the commands below that ask for a turn
    // accept IsTurnPending alone.
    if (!behaviour.IsTurnPending() && !behaviour.IsCounterPending() && !behaviour.IsTriggerPending())
        return 0;
    const std::int32_t conditionId = Int(context, 0);
    UnitList candidates;
    for (BattleUnit* unit : S::Bridge().GetPartyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr &&
            BattleUtility::HasCondition(unit->GetParameters()->Conditions(), conditionId))
            candidates.push_back(unit);
    // Nobody to pick: nothing is queued.
    if (candidates.empty())
        return 0;
    // The target is drawn before the command is picked, so a draw is spent even if the pick comes
    // back empty.
    BattleUnit* target = Draw(candidates);
    if (const std::optional<std::int32_t> command = S::PickCommand(context, 1))
        UseOn(context, behaviour, *command, target);
    return 0;
}

int ActOnPartyMemberOfClass(ScriptContext& context) {
    // Tests no pending state and leaves TurnCounter alone, so whether a class match exists is the
    // only condition checked before the pick.
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    const std::int32_t characterClass = Int(context, 0);
    UnitList candidates;
    for (BattleUnit* unit : S::Bridge().GetPartyUnits()) {
        const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
        // Without a character or a master data instance the record stays null, and the unit cannot
        // match.
        const CharacterRecord* record =
            character == nullptr || !MasterData::HasInstance()
                ? nullptr
                : MasterData::Instance()->Get<CharacterRecord>(character->GetCharacterId());
        // The class is the record's integer at index 1; operand 0 is the value it must equal.
        if (record != nullptr && record->GetInt(1) == characterClass)
            candidates.push_back(unit);
    }
    if (candidates.empty())
        return 0;
    BattleUnit* target = Draw(candidates);
    if (const std::optional<std::int32_t> command = S::PickCommand(context, 1))
        UseOn(context, behaviour, *command, target);
    return 0;
}

int ActOnUnitOrSide(ScriptContext& context) {
    SlotScriptContext& slot = S::Slot(context);
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!behaviour.IsTurnPending())
        return 0;
    // Operand 0 is the side, operand 1 the slot and operand 2 the command. Slot 0 stands for the
    // whole side: side 2 with slot 0 gives all foes, while side 1 with slot 3 gives a list holding
    // just the party unit on slot 3.
    const std::int32_t side = Int(context, 0);
    const std::int32_t unitSlot = Int(context, 1);
    UnitList targets;
    if (side == kPartySide)
        targets = unitSlot != 0 ? UnitList{S::PartyUnitOnSlot(unitSlot)} : S::Bridge().GetPartyUnits();
    else if (side == kEnemySide)
        targets = unitSlot != 0 ? UnitList{S::Bridge().FindEnemyUnit(unitSlot)} : S::Bridge().GetEnemyUnits();
    else
        S::ThrowMode(context, "ActOnUnitOrSide", side);
    // The side is resolved before the gate is asked, so an unknown side raises its error even when
    // this step is not the one whose turn it is.
    if (!S::PassTurnGate(slot, behaviour))
        return 0;
    const std::int32_t command = Int(context, 2);
    S::KeepInstructionKeys(context, command);
    behaviour.UseCommandOn(command, &targets, nullptr);
    // Counts this step after its command was handed over; the early returns above skip this
    // increment.
    ++slot.TurnCounter;
    return 0;
}

// Whether the action queue holds an action of the foe whose first command has the id.
bool HostChecksCommand(const BattleUnit* foe, std::int32_t commandId) {
    const BattleActionQueue& queue = BattleManager::Instance().GetActionQueue();
    // Actions are matched by the actor's pointer and by the id of their first command; a command
    // further back in an action does not count. A null action or an action without a first command
    // is no match.
    const auto matches = [foe, commandId](const BattleAction* action) {
        const MasterRecord* first = action == nullptr ? nullptr : action->GetFirstCommand();
        return action != nullptr && action->actor == foe && first != nullptr && first->GetId() == commandId;
    };
    // The running action is asked for separately from the two waiting lines and settles the answer
    // without scanning them.
    if (matches(queue.GetCurrentAction()))
        return true;
    // The loop goes over pointers to the two lines, because a braced list of the queues themselves
    // would have to copy them.
    for (const std::deque<BattleActionQueue::ActionPtr>* line :
         {&queue.GetPriorityQueue(), &queue.GetNormalQueue()})
        for (const BattleActionQueue::ActionPtr& action : *line)
            if (matches(action.get()))
                return true;
    return false;
}

int ActUnlessHostBusy(ScriptContext& context) {
    SlotScriptContext& slot = S::Slot(context);
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!behaviour.IsTurnPending())
        return 0;
    // The pick yields the position of an operand, not a command id; the id is read from that
    // position further down. With operands 310 and 311, index 1 means command 311.
    const std::optional<std::int32_t> index = S::PickOperandIndex(context, 0);
    if (!index)
        return 0;
    if (!S::PassTurnGate(slot, behaviour))
        return 0;
    const std::int32_t command = Int(context, static_cast<std::size_t>(*index));
    // The one place in these commands that answers something other than 0, so the script does not
    // simply go on in the same frame. Nothing is queued, no keys are kept and the counter is not
    // raised here, which leaves the step open while the foe's earlier action with this command is
    // still in the queue.
    if (HostChecksCommand(S::GetBoundUnit(context), command))
        return 1;
    behaviour.UseCommandOn(command, nullptr, nullptr);
    S::KeepInstructionKeys(context, command);
    ++slot.TurnCounter;
    return 0;
}

int ActOnAfflictedUnitWithData(ScriptContext& context) {
    SlotScriptContext& slot = S::Slot(context);
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!behaviour.IsTurnPending())
        return 0;
    // Operand 0 is the side, operand 1 the condition id and operand 2 the command.
    const UnitList units = UnitsOfSide(context, "ActOnAfflictedUnitWithData", 0);
    const std::int32_t conditionId = Int(context, 1);
    UnitList kept;
    std::vector<std::int32_t> data;
    for (BattleUnit* unit : units) {
        BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
        if (status == nullptr)
            continue;
        const std::vector<std::int32_t> current = BattleUtility::GetCurrentConditionIds(*status);
        if (std::find(current.begin(), current.end(), conditionId) != current.end()) {
            // Both lists grow together, so `data` holds the condition id once per matching unit,
            // not once per chosen target. Two units with condition 40 give the data 40, 40,
            // although one unit is drawn.
            kept.push_back(unit);
            data.push_back(conditionId);
        }
    }
    if (kept.empty())
        return 0;
    // Drawn before the gate is asked, so a refused step has already used a random number.
    BattleUnit* target = Draw(kept);
    if (!S::PassTurnGate(slot, behaviour))
        return 0;
    const std::int32_t command = Int(context, 2);
    const UnitList targets{target};
    behaviour.UseCommandOn(command, &targets, &data);
    S::KeepInstructionKeys(context, command);
    ++slot.TurnCounter;
    return 0;
}

int AdvanceTurn(ScriptContext& context) {
    const SlotScriptContext& slot = S::Slot(context);
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!behaviour.IsTurnPending())
        return 0;
    // The turn number runs from 0 to one below TurnCounter and then wraps: with a counter of 3 it
    // goes 0, 1, 2, 0. The counter is built up by the turn commands, so this command has to run
    // after those it should count. A counter of 0 also gives turn 0.
    std::int32_t next = behaviour.GetTurnNumber() + 1;
    if (next >= slot.TurnCounter)
        next = 0;
    behaviour.ResetPhase(next);
    return 0;
}

// --- trigger, D and E commands --------------------------------------------------------------------------

// The (command, times) pairs of the int and float operands, in operand order; a command given twice stops
// the script.
std::vector<std::pair<std::int32_t, std::int32_t>> RepeatList(ScriptContext& context) {
    const ScriptOperands& operands = Ops(context);
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    // The shorter operand list sets the length. Integers 101, 102, 103 with floats 2 and 1 give
    // the pairs (101, 2) and (102, 1), and 103 is ignored.
    for (std::size_t n = 0; n < operands.Ints.size() && n != operands.Floats.size(); ++n) {
        const std::int32_t command = operands.Ints[n];
        // The whole list is checked before it is returned, so a duplicate throws before the caller
        // has queued any command from it.
        if (std::any_of(pairs.begin(), pairs.end(),
                        [command](const auto& pair) { return pair.first == command; }))
            throw eng::ArgumentException(
                fmt::format("The command {} is listed twice in the repeat list at instruction {}", command,
                            context.GetPc()));
        // The cast cuts off the fraction, so 2.9 means two times. A count of 0 or below is kept as
        // a pair, but the callers' loops then queue nothing for it.
        pairs.emplace_back(command, static_cast<std::int32_t>(operands.Floats[n]));
    }
    return pairs;
}

int ActOnDefeatPick(ScriptContext& context) {
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!behaviour.IsTriggerPending())
        return 0;
    const BattleUnitStatus& status = S::RequireBoundObject(context, "ActOnDefeatPick");
    // Either sign of being disabled is enough; the command gives up only when the status itself
    // and the condition rules both say the foe can still act.
    if (!status.IsDisabled() && !ConditionRules::IsDisabled(status))
        return 0;
    const std::optional<std::int32_t> command = S::PickCommand(context, 0);
    if (!command)
        return 0;
    // The one build variant whose answer to a defeat aims at the members the foe has marked.
    if (ConfigManager::GetVariantId() == kMarkingVariant && *command == kMarkAnswerCommand) {
        // The marked list is passed even if it turns out empty, which differs from the null
        // pointer of the ordinary branch.
        const UnitList marked = S::FindPartyMarkedBy(context, kMarkCondition);
        behaviour.ChooseTriggerCommand(*command, &marked);
    } else {
        behaviour.ChooseTriggerCommand(*command, nullptr);
    }
    S::KeepInstructionKeys(context, *command);
    return 0;
}

int ActOnDefeatRepeated(ScriptContext& context) {
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    // Defeat is judged here by the lack of HP alone, not by the disabled tests of ActOnDefeatPick.
    if (!behaviour.IsTriggerPending() || S::HasHp(context))
        return 0;
    for (const auto& [command, times] : RepeatList(context)) {
        // The pair (101, 2) queues command 101 twice, while its message keys are kept once after
        // the repeats, and even for a count of 0.
        for (std::int32_t i = 0; i < times; ++i)
            behaviour.ChooseTriggerCommand(command, nullptr);
        S::KeepInstructionKeys(context, command);
    }
    return 0;
}

int ActDPick(ScriptContext& context) {
    SlotScriptContext& slot = S::Slot(context);
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!behaviour.IsPendingD())
        return 0;
    if (const std::optional<std::int32_t> command = S::PickCommand(context, 0)) {
        behaviour.ChooseCommandD(*command, nullptr);
        S::KeepInstructionKeys(context, *command);
    }
    // Done even when nothing was picked: the pending state is used up and the step is counted
    // either way, so an empty pick does not hold the foe in this state.
    behaviour.SetPendingD(false);
    ++slot.TurnCounter;
    return 0;
}

int ActDRepeated(ScriptContext& context) {
    SlotScriptContext& slot = S::Slot(context);
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!behaviour.IsPendingD())
        return 0;
    for (const auto& [command, times] : RepeatList(context)) {
        for (std::int32_t i = 0; i < times; ++i)
            behaviour.ChooseCommandD(command, nullptr);
        S::KeepInstructionKeys(context, command);
        // Counts once per pair, not per repeat: (101, 2) and (102, 1) make three choices but raise
        // the counter by 2.
        ++slot.TurnCounter;
    }
    // Cleared after the loop, so a duplicate that throws in RepeatList leaves the state pending.
    behaviour.SetPendingD(false);
    return 0;
}

int JumpAndQueueE(ScriptContext& context) {
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!behaviour.IsPendingE())
        return 0;
    // A target outside the script leaves the cursor where it is.
    context.Cursor.Jump(Int(context, 0));
    // Runs whether or not the jump moved the cursor. The pending state is only read in this
    // function, not cleared.
    behaviour.StartCommands(1, nullptr);
    return 0;
}

}  // namespace slot_choice

// Registers the int-returning commands under the names that scripts look up. RunG and RunF return
// bool and stay out of the table; they are reached through their plain and once wrappers. Renaming
// a string here changes the name a script must use, whereas renaming a function does not.
void AddSlotActionChoiceCommands(EventScriptCommands::CommandTable& table) {
    using namespace slot_choice;
    AddSlotCommand(table, "RespondPick", &RespondPick);
    AddSlotCommand(table, "RespondOnAfflictedUnit", &RespondOnAfflictedUnit);
    AddSlotCommand(table, "RespondOnTagAndCode", &RespondOnTagAndCode);
    AddSlotCommand(table, "RespondOnTagPick", &RespondOnTagPick);
    AddSlotCommand(table, "RespondOnTag", &RespondOnTag);
    AddSlotCommand(table, "RespondOnCommand", &RespondOnCommand);
    AddSlotCommand(table, "RespondOnCommandPick", &RespondOnCommandPick);
    AddSlotCommand(table, "RespondOnCodeCompare", &RespondOnCodeCompare);
    AddSlotCommand(table, "RespondOnCode", &RespondOnCode);
    AddSlotCommand(table, "RespondOnFlagPick", &RespondOnFlagPick);
    AddSlotCommand(table, "RespondUnlessKindPick", &RespondUnlessKindPick);
    AddSlotCommand(table, "RespondOnValuePick", &RespondOnValuePick);
    AddSlotCommand(table, "RespondUnlessKindOnTarget", &RespondUnlessKindOnTarget);
    AddSlotCommand(table, "RespondOnSecondTarget", &RespondOnSecondTarget);
    AddSlotCommand(table, "RespondG", &RespondG);
    AddSlotCommand(table, "RespondGOnce", &RespondGOnce);
    AddSlotCommand(table, "RespondF", &RespondF);
    AddSlotCommand(table, "RespondFOnce", &RespondFOnce);
    AddSlotCommand(table, "ActOnAfflictedPartyMember", &ActOnAfflictedPartyMember);
    AddSlotCommand(table, "ActOnPartyMemberOfClass", &ActOnPartyMemberOfClass);
    AddSlotCommand(table, "ActOnUnitOrSide", &ActOnUnitOrSide);
    AddSlotCommand(table, "ActUnlessHostBusy", &ActUnlessHostBusy);
    AddSlotCommand(table, "ActOnAfflictedUnitWithData", &ActOnAfflictedUnitWithData);
    AddSlotCommand(table, "AdvanceTurn", &AdvanceTurn);
    AddSlotCommand(table, "ActOnDefeatPick", &ActOnDefeatPick);
    AddSlotCommand(table, "ActOnDefeatRepeated", &ActOnDefeatRepeated);
    AddSlotCommand(table, "ActDPick", &ActDPick);
    AddSlotCommand(table, "ActDRepeated", &ActDRepeated);
    AddSlotCommand(table, "JumpAndQueueE", &JumpAndQueueE);
}

}  // namespace game
