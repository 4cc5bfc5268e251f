/*
 * Starts scripted battles on the field and later tells the script whether the last one was won.
 * Both start commands read their operands, run the shared checks, start the battle through the
 * field host, and only then store the return event and note the current victory count. The jump
 * command compares that note with the count at the time it is asked. The note is a single value
 * shared by both kinds of battle, so a newly started battle replaces the one before it, and asking
 * clears it.
 */
#include "game/event/commands/FixedBattleCommands.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/FlowScriptCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/view/FieldEventHost.h"
#include "game/state/script/ScriptException.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The victory count when the last fixed battle began; none before the first (and none again when the engine
// shuts down, so a new world starts without one).
std::optional<std::int32_t>& VictoriesAtStart() {
    static std::optional<std::int32_t> count;
    ENG_REGISTER_STATIC_RESET([] { count.reset(); });
    return count;
}

// The operands of StartFixedBattle, copied out so that the rest of the command works on plain
// values. An empty returnEvent means that no event follows the battle.
struct FixedBattleOrder {
    std::int32_t formationId = 0;
    std::int32_t tileX = 0;
    std::int32_t tileY = 0;
    std::int32_t background = 0;
    std::string returnEvent;
};

// The battle's formation record, the field that starts it and the event manager that keeps its return event
// (null when the order names none), each refused as a ScriptException naming the command.
struct BattleStart {
    const FormationRecord* formation = nullptr;
    FieldEventHost* host = nullptr;
    IFieldEventManager* manager = nullptr;
};

// Both start commands run these checks before they touch the field or the event manager, so a
// refusal here leaves both as they were. The command name serves only the error texts.
BattleStart RequireBattleStart(const char* command, std::int32_t formationId,
                               const std::string& returnEvent) {
    BattleStart start;
    start.formation = RecordLookup::Find<FormationRecord>(formationId);
    if (start.formation == nullptr)
        throw ScriptException(fmt::format("{}: the formation {} has no record", command, formationId));
    start.host = EventCommandSeams::Current().FieldHost();
    if (start.host == nullptr)
        throw ScriptException(fmt::format("{}: no field starts the battle", command));
    // The manager is looked up only when there is a return event to keep. The callers rely on
    // this: a null manager is their sign that nothing has to be stored, so a battle without a
    // return event also starts when no manager exists or another event is waiting.
    if (!returnEvent.empty()) {
        start.manager = FieldEventSeams::Current().manager;
        if (start.manager == nullptr)
            throw ScriptException(
                fmt::format("{}: no event manager keeps the battle's return event", command));
        if (start.manager->HasPendingEvent())
            throw ScriptException(
                fmt::format("{}: an event is already waiting; the return event '{}' cannot wait beside it",
                            command, returnEvent));
    }
    return start;
}

}  // namespace

std::int32_t FixedBattleCommands::StartFixedBattle(ScriptContext& context) {
    // Only the reading of the operands runs inside the guard; the refusals below are thrown
    // outside it.
    const FixedBattleOrder order = GuardScriptCommand(context, "StartFixedBattle", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        FixedBattleOrder read{operands.Int(0), operands.Int(1), operands.Int(2), operands.Int(3), {}};
        // The text operand is optional, so it is read only when there is one.
        if (!operands.Texts.empty())
            read.returnEvent = operands.Text(0);
        return read;
    });
    const BattleStart start = RequireBattleStart("StartFixedBattle", order.formationId, order.returnEvent);
    // A background of 0 selects the formation's own: with a formation background of 7, an order of
    // 0 gives 7 and an order of 12 stays 12.
    const std::int32_t background =
        order.background != 0 ? order.background : start.formation->GetBackgroundId();
    if (!start.host->StartEncounterAt(order.formationId, order.tileX, order.tileY, background))
        throw ScriptException(
            fmt::format("StartFixedBattle: the battle with formation {} does not start", order.formationId));
    // Only a battle that starts leaves its return event and its mark.
    if (start.manager != nullptr)
        start.manager->SetPendingEvent(order.returnEvent);
    // The count has to be taken now, before the battle can add its own victory; taken later, it
    // would already include the win it is meant to detect.
    NoteFixedBattleStarted();
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Event: a fixed battle with formation {} starts at tile ({}, {})",
                                      order.formationId, order.tileX, order.tileY));
    return 0;
}

std::int32_t FixedBattleCommands::StartEncounterBattle(ScriptContext& context) {
    struct EncounterOrder {
        std::int32_t formationId = 0;
        std::int32_t transitionId = 0;
        std::int32_t background = 0;
        bool takesActor = false;
        std::string returnEvent;
    };
    const EncounterOrder order = GuardScriptCommand(context, "StartEncounterBattle", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        EncounterOrder read{operands.Int(0), operands.Int(1), operands.Int(2), operands.Int(3) != 0, {}};
        if (!operands.Texts.empty())
            read.returnEvent = operands.Text(0);
        return read;
    });
    const BattleStart start =
        RequireBattleStart("StartEncounterBattle", order.formationId, order.returnEvent);
    // The record is looked up only to prove that it exists; the host gets the id. The check stands
    // before StartEncounter so that a bad id is refused while nothing has started.
    if (RecordLookup::Find<Table55Record>(order.transitionId) == nullptr)
        throw ScriptException(
            fmt::format("StartEncounterBattle: the transition {} has no record", order.transitionId));
    const std::int32_t background =
        order.background != 0 ? order.background : start.formation->GetBackgroundId();
    // Unlike StartEncounterAt, no result is checked here, so the return event and the victory mark
    // follow unconditionally.
    start.host->StartEncounter(order.formationId, order.takesActor, background, order.transitionId, 0);
    if (start.manager != nullptr)
        start.manager->SetPendingEvent(order.returnEvent);
    NoteFixedBattleStarted();
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Event: an encounter battle with formation {} starts with transition {}",
                    order.formationId, order.transitionId));
    return 0;
}

void FixedBattleCommands::NoteFixedBattleStarted() {
    // Overwrites the mark of an earlier battle whose outcome was never asked for.
    VictoriesAtStart() = UserDataManager::Instance().GetVictoryCount();
}

std::int32_t FixedBattleCommands::JumpIfFixedBattleWon(ScriptContext& context) {
    return GuardScriptCommand(context, "JumpIfFixedBattleWon", [&context] {
        const std::int32_t target = context.GetInstructionOperands().Int(0);
        // The answer is kept in a local because asking clears the mark: a second call for the log
        // text or the jump would give false.
        const bool won = LastFixedBattleWon();
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Event: the fixed battle was {}", won ? "won" : "not won"));
        if (won)
            FlowScriptCommands::JumpTo(context, target);
        return 0;
    });
}

bool FixedBattleCommands::LastFixedBattleWon() {
    std::optional<std::int32_t>& start = VictoriesAtStart();
    // With 4 victories at the start, a count of 5 means won and a count still at 4 means not won.
    // Without a mark the comparison is skipped and the answer is false.
    const bool won = start.has_value() && UserDataManager::Instance().GetVictoryCount() > *start;
    // Asked once: a later battle's victory never counts for this one.
    start.reset();
    return won;
}

}  // namespace game
