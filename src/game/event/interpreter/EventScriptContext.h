#pragma once

#include <cstdint>
#include <vector>

#include "game/event/interpreter/ScriptContext.h"

namespace game {

// The main event context: base, flow and main commands, and a return stack for calls within the script. The
// stack starts with room for 256 entries and grows beyond them.
class EventScriptContext : public ScriptContext {
public:
    static constexpr std::size_t kInitialReturnCapacity = 256;

    EventScriptContext();

    void ResetRuntime() override;
    const char* ClassName() const override { return "EventScriptContext"; }

    void PushReturn(std::int32_t index) { returnStack_.push_back(index); }
    // The last pushed index; a ScriptException (stopping the script) when the stack is empty.
    std::int32_t PopReturn();
    std::size_t GetReturnDepth() const { return returnStack_.size(); }

protected:
    const DispatchTables& CommandTables() const override;

private:
    std::vector<std::int32_t> returnStack_;
};

}  // namespace game
