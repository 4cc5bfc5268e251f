/*
 * Gives the main event context its dispatch tables and its return stack. Calls push an index and
 * returns pop it, and a runtime reset empties the stack together with the base state.
 */
#include "game/event/interpreter/EventScriptContext.h"

#include "game/event/interpreter/ScriptCommandTables.h"
#include "game/state/script/ScriptException.h"

namespace game {

EventScriptContext::EventScriptContext() {
    returnStack_.reserve(kInitialReturnCapacity);
    Kind = kMainKind;
    // Named with its class because a virtual call from a constructor would not reach a further
    // override anyway.
    EventScriptContext::ResetRuntime();
}

const ScriptContext::DispatchTables& EventScriptContext::CommandTables() const {
    static const DispatchTables tables{&BaseScriptCommands::Table(), &FlowScriptCommands::Table(),
                                       &EventScriptCommands::Table()};
    return tables;
}

void EventScriptContext::ResetRuntime() {
    ScriptContext::ResetRuntime();
    // Clearing keeps the capacity reserved by the constructor.
    returnStack_.clear();
}

std::int32_t EventScriptContext::PopReturn() {
    if (returnStack_.empty())
        throw ScriptException("A return was made with no call to return to");
    const std::int32_t index = returnStack_.back();
    returnStack_.pop_back();
    return index;
}

}  // namespace game
