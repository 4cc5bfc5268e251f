#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/state/save/SaveSlotRecord.h"

namespace game {

// One slot of a cloud download: its cloud slot-file name, the bytes of its text in the container (none for
// an empty slot) and the record they hold (an empty record of the slot for an empty one).
struct CloudSlotEntry {
    std::string name;
    std::optional<std::vector<std::uint8_t>> bytes;
    SaveSlotRecord record;

    void Release() {
        bytes.reset();
        record = SaveSlotRecord();
    }
};

}  // namespace game
