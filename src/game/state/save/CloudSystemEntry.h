#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/state/save/SystemRecord.h"

namespace game {

// The system data of a cloud download: its cloud file name, the bytes of its text (none when the container
// held none) and the record (a new one then).
struct CloudSystemEntry {
    std::string name;
    std::optional<std::vector<std::uint8_t>> bytes;
    SystemRecord record;

    void Release() {
        bytes.reset();
        record = SystemRecord();
    }
};

}  // namespace game
