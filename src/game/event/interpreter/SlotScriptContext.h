#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/event/interpreter/ScriptContext.h"

namespace game {

// A battle slot's context (slot index 0-8, the enemy on slot number index + 1): base and slot commands, and
// the bookkeeping the slot commands keep between calls. Starting the context forgets which once-commands
// have already queued their action; a reset keeps the rest, which the slot commands set themselves.
class SlotScriptContext : public ScriptContext {
public:
    explicit SlotScriptContext(std::int32_t slotIndex) {
        Kind = kSlotKind;
        Index = slotIndex;
        TurnCounter = 0;
    }

    void Resume() override;
    const char* ClassName() const override { return "SlotScriptContext"; }
    // The slot commands' bookkeeping back to its values at construction (the base context is left alone):
    // at a battle's end, so that the next battle's script on this slot, another foe's, begins in phase 0
    // with no message keys, counters or once-marks of this battle's.
    void ForgetBattle();

    // The slot number the context's enemy stands on (1-9).
    std::int32_t GetSlotNumber() const { return Index + 1; }

    // Position in the current command's message keys while the reaction messages are shown.
    std::int32_t ReactionIndex = 0;
    // The command whose messages the pass before its action walked: the pass after it reads that command's
    // keys, for by then the action queue has moved on to the next action or to none (0 while none).
    std::int32_t ReactionCommandId = 0;
    // Message keys shown after the action instead of before it.
    std::vector<std::string> AfterActionKeys;
    // Message keys shown with the second window style.
    std::vector<std::string> SecondStyleKeys;
    // For a battle command id, the message keys of the instruction that most recently queued it.
    std::map<std::int32_t, std::vector<std::string>> ReactionKeys;
    // The script's phase, the turn-gated commands met in it (0 whenever a phase is set) and the repeat
    // loop's counter.
    std::int32_t Phase = 0;
    std::int32_t TurnCounter = 0;
    std::int32_t RepeatCounter = 0;
    // Instruction indices of once-commands that have already queued their action.
    std::vector<std::int32_t> DonePcs;

protected:
    const DispatchTables& CommandTables() const override;
};

}  // namespace game
