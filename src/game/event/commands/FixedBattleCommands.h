#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class ScriptContext;

// The main table's story battles: an event starts one given formation on the field (the fixed transition,
// centred on a tile, or an encounter battle with a transition of its choice), leaves an event of its own for
// the battle's end, and that event asks whether the battle was won. A battle counts as won when the result
// window counted a victory after it began (the victory count of the user data rose), so a lost or fled battle
// reads as not won.
class FixedBattleCommands {
public:
    static constexpr std::string_view kStartFixedBattle = "StartFixedBattle";
    static constexpr std::string_view kStartEncounterBattle = "StartEncounterBattle";
    static constexpr std::string_view kJumpIfFixedBattleWon = "JumpIfFixedBattleWon";

    // Ints 0 the formation id, 1 and 2 the tile the entry effect centres on, 3 the battle background (0: the
    // formation's own). Texts 0, when given and not empty, the event that runs once the field is back from
    // the battle. A formation without a record, no field to start it from, or an event already waiting is a
    // ScriptException before anything changes; so is a battle the field does not start (no fixed
    // transition), which leaves no event waiting. The battle itself begins once the running event has ended,
    // so the command is followed by the event's end.
    static std::int32_t StartFixedBattle(ScriptContext& context);
    // The encounter battle of the event's choice (FieldEventHost::StartEncounter): ints 0 the formation id,
    // 1 the transition record (a table55 id) whose entry effect plays, 2 the battle background (0: the
    // formation's own), 3 non-zero when the entry effect takes the player's actor (an actor copy effect
    // copies it); texts 0 as StartFixedBattle's. Refused as StartFixedBattle is, and a transition without a
    // record as well; the battle's start counts for JumpIfFixedBattleWon as a fixed battle's does.
    static std::int32_t StartEncounterBattle(ScriptContext& context);
    // Ints 0 the jump target: taken when the last fixed battle was won.
    static std::int32_t JumpIfFixedBattleWon(ScriptContext& context);

    // The mark a started fixed battle leaves: the victory count as it begins.
    static void NoteFixedBattleStarted();
    // Whether a victory was counted since the last fixed battle began (false before any). The answer is
    // given once: the mark of the battle's start is dropped, so a later battle's victory never counts.
    static bool LastFixedBattleWon();
};

}  // namespace game
