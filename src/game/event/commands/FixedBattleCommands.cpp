#include "game/event/commands/FixedBattleCommands.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/RecordLookup.h"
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

struct FixedBattleOrder {
    std::int32_t formationId = 0;
    std::int32_t tileX = 0;
    std::int32_t tileY = 0;
    std::int32_t background = 0;
    std::string returnEvent;
};

}  // namespace

std::int32_t FixedBattleCommands::StartFixedBattle(ScriptContext& context) {
    const FixedBattleOrder order = GuardScriptCommand(context, "StartFixedBattle", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        FixedBattleOrder read{operands.Int(0), operands.Int(1), operands.Int(2), operands.Int(3), {}};
        if (!operands.Texts.empty())
            read.returnEvent = operands.Text(0);
        return read;
    });
    const FormationRecord* formation = RecordLookup::Find<FormationRecord>(order.formationId);
    if (formation == nullptr)
        throw ScriptException(
            fmt::format("StartFixedBattle: the formation {} has no record", order.formationId));
    FieldEventHost* host = EventCommandSeams::Current().FieldHost();
    if (host == nullptr)
        throw ScriptException("StartFixedBattle: no field starts the battle");
    IFieldEventManager* manager = FieldEventSeams::Current().manager;
    if (!order.returnEvent.empty()) {
        if (manager == nullptr)
            throw ScriptException("StartFixedBattle: no event manager keeps the battle's return event");
        if (manager->HasPendingEvent())
            throw ScriptException(fmt::format(
                "StartFixedBattle: an event is already waiting; the return event '{}' cannot wait beside it",
                order.returnEvent));
    }
    const std::int32_t background = order.background != 0 ? order.background : formation->GetBackgroundId();
    if (!host->StartEncounterAt(order.formationId, order.tileX, order.tileY, background))
        throw ScriptException(
            fmt::format("StartFixedBattle: the battle with formation {} does not start", order.formationId));
    // Only a battle that starts leaves its return event and its mark.
    if (!order.returnEvent.empty())
        manager->SetPendingEvent(order.returnEvent);
    NoteFixedBattleStarted();
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Event: a fixed battle with formation {} starts at tile ({}, {})",
                                      order.formationId, order.tileX, order.tileY));
    return 0;
}

void FixedBattleCommands::NoteFixedBattleStarted() {
    VictoriesAtStart() = UserDataManager::Instance().GetVictoryCount();
}

std::int32_t FixedBattleCommands::JumpIfFixedBattleWon(ScriptContext& context) {
    return GuardScriptCommand(context, "JumpIfFixedBattleWon", [&context] {
        const std::int32_t target = context.GetInstructionOperands().Int(0);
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
    const bool won = start.has_value() && UserDataManager::Instance().GetVictoryCount() > *start;
    // Asked once: a later battle's victory never counts for this one.
    start.reset();
    return won;
}

}  // namespace game
