/*
 * Supplies the basic flow commands of a script, which steer it through their return codes: 0 moves
 * on, 1 has the command called again and 2 ends the script.
 */
#include "game/event/interpreter/BaseScriptCommands.h"

#include <string>

#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"

namespace game {

// Callers get a reference to the one shared table, so a change made through it is seen by all.
EventScriptCommands::CommandTable& BaseScriptCommands::Table() {
    static EventScriptCommands::CommandTable table{
        {std::string(kNopCommand), &Nop},
        {std::string(kEndCommand), &End},
        {std::string(kWaitOneFrameCommand), &WaitOneFrame},
        {std::string(kWaitSecondsCommand), &WaitSeconds},
    };
    return table;
}

std::int32_t BaseScriptCommands::Nop(ScriptContext&) {
    return 0;
}

std::int32_t BaseScriptCommands::End(ScriptContext&) {
    return 2;
}

std::int32_t BaseScriptCommands::WaitOneFrame(ScriptContext& context) {
    return context.IsFirstFrame() ? 1 : 0;
}

// Float register 3 must stay untouched while the wait runs. Started at 10.0 with a limit of 0.5, a
// call at 10.25 returns 1 and one at 10.5 returns 0.
std::int32_t BaseScriptCommands::WaitSeconds(ScriptContext& context) {
    return GuardScriptCommand(context, "WaitSeconds", [&context]() -> std::int32_t {
        if (context.IsFirstFrame()) {
            context.SetFloat(3, context.Timing.StartTime);
            return 1;
        }
        const double elapsed = context.Timing.StartTime - context.GetFloat(3);
        const double limit = context.GetInstructionOperands().Float(0);
        return elapsed >= limit ? 0 : 1;
    });
}

}  // namespace game
