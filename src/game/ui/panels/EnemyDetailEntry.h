#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class EnemyRecord;

// What an enemy list screen hands its detail panel for the entry under the cursor: how often the enemy was
// met (none while nothing is recorded), its record, its free texts and whether the player may see its values.
struct EnemyDetailEntry {
    std::optional<std::int32_t> progressCount;
    const EnemyRecord* record = nullptr;
    std::vector<std::string> texts;
    bool revealed = false;
};

}  // namespace game
