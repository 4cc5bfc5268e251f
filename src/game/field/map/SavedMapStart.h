#pragma once

#include <cstdint>
#include <memory>

#include "game/state/save/SaveSlotRecord.h"

namespace game {

// The field started at the place a save just loaded names, for the load screens. The running game is kept
// aside before the load, so that a save whose place the tables lack can be undone.
class SavedMapStart {
public:
    SavedMapStart() = delete;

    // The running game as it is now; none when it cannot be taken.
    static std::shared_ptr<SaveSlotRecord> KeepRunningGame();
    // Hands the saved place to the map loader (with its common assets) and logs the slot and map. A saved
    // place whose map or area has no record is not started: the kept game is put back, an error names the
    // slot, and the answer is false.
    static bool RequestSavedMap(std::int32_t slot, const std::shared_ptr<SaveSlotRecord>& kept);
};

}  // namespace game
