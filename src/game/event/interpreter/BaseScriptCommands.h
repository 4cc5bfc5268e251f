#pragma once

#include <cstdint>
#include <string_view>

#include "game/event/interpreter/EventScriptCommands.h"

namespace game {

class ScriptContext;

// The four commands every context understands: do nothing, end the script, wait one frame and wait a number
// of seconds. Their table is consulted before any other, so its names shadow the same names elsewhere.
class BaseScriptCommands {
public:
    static constexpr std::string_view kNopCommand = "Nop";
    // The name of the command that ends a script (object script sections run up to it).
    static constexpr std::string_view kEndCommand = "End";
    static constexpr std::string_view kWaitOneFrameCommand = "WaitOneFrame";
    static constexpr std::string_view kWaitSecondsCommand = "WaitSeconds";

    // Built once with the four commands.
    static EventScriptCommands::CommandTable& Table();
    // Exact, case-sensitive comparison.
    static bool IsEndCommand(std::string_view name) { return name == kEndCommand; }

    static std::int32_t Nop(ScriptContext& context);
    static std::int32_t End(ScriptContext& context);
    static std::int32_t WaitOneFrame(ScriptContext& context);
    // Float operand 0 = seconds on the fixed-step clock, counted from the command's first call (kept in float
    // register 3); the first call always waits, so 0 seconds waits exactly one frame.
    static std::int32_t WaitSeconds(ScriptContext& context);
};

}  // namespace game
