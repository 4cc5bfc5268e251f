/*
 * Supplies a battle slot context's command tables and clears its bookkeeping, on starting or after
 * a battle.
 */
#include "game/event/interpreter/SlotScriptContext.h"

#include "game/event/interpreter/ScriptCommandTables.h"

namespace game {

void SlotScriptContext::Resume() {
    DonePcs.clear();
    ScriptContext::Resume();
}

void SlotScriptContext::ForgetBattle() {
    ReactionIndex = 0;
    ReactionCommandId = 0;
    AfterActionKeys.clear();
    SecondStyleKeys.clear();
    ReactionKeys.clear();
    Phase = 0;
    TurnCounter = 0;
    RepeatCounter = 0;
    DonePcs.clear();
}

const ScriptContext::DispatchTables& SlotScriptContext::CommandTables() const {
    // Base commands come first, so a name in both tables would run the base handler.
    static const DispatchTables tables{&BaseScriptCommands::Table(), &SlotScriptCommands::Table()};
    return tables;
}

}  // namespace game
