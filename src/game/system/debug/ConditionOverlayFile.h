#pragma once

#include <string_view>

#include "game/system/debug/BattleContextData.h"

namespace game {

// The battle's colour-overlay lists, which the game leaves to its data (`battle/condition_overlays.json`):
// the overlay conditions in precedence order (`OverlayOrder`, the first wins), the recolour each one shows
// (`OverlayKeys`: objects of `Condition` and `Key`, a RecolourRules name) and the monsters condition 625
// holds in motions 12 and 11 (`ListedMonsters`). Read into a run's battle lists at the start of a run.
// Main thread only.
class ConditionOverlayFile {
public:
    static constexpr const char* kDataAddress = "battle/condition_overlays";

    // The three lists of the text, into the lists given, all or nothing. FormatException naming the source
    // and the entry for a text that is no such file, a condition or monster listed twice, a condition or
    // monster id below 1 or an empty key; the lists are then unchanged.
    static void Read(std::string_view text, std::string_view source, BattleContextData& lists);
    // The data folder's file into the run's lists, when all three are still empty (a launcher's lists stay).
    // A missing file is a warning naming it, a file that does not read an error line naming it and the
    // fault; the lists then stay empty. True when the file was read.
    static bool LoadInto(BattleContextData& lists);
};

}  // namespace game
