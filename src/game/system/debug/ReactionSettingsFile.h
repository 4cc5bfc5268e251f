#pragma once

#include <string_view>

#include "game/system/debug/BattleContextData.h"

namespace game {

// The battle's reaction settings, which the game leaves to its data (`battle/reactions.json`): how many
// reactions one unit may play between two finished actions (`Limit`, 0 or more), the commands that never
// provoke a hit reaction (`HitExcludedCommands`) and the commands whose knock-out condition 659 turns into a
// knock-out hold (`KnockoutCommands`). Read into a run's battle lists at the start of a run. Main thread
// only.
class ReactionSettingsFile {
public:
    static constexpr const char* kDataAddress = "battle/reactions";

    // The settings of the text, into the lists given, all or nothing. FormatException naming the source and
    // the entry for a text that is no such object, a negative limit, or a command id below 1 or listed twice
    // in one list; the lists are then unchanged.
    static void Read(std::string_view text, std::string_view source, BattleContextData& lists);
    // The data folder's file into the run's lists, unless a launcher gave settings already (a limit above 0
    // or a list that is not empty). A missing file is a warning naming it, a file that does not read an
    // error line naming it and the fault; the lists then keep their defaults (no unit reacts). True when the
    // file was read.
    static bool LoadInto(BattleContextData& lists);
};

}  // namespace game
