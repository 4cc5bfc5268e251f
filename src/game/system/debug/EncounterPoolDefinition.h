#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace game {

// One encounter the pool can serve: its unlock flag position (0-399; outside never unlockable), the
// formation it starts, the id by which a map object unlocks it and further ids that unlock it too.
struct EncounterPoolMember {
    std::int32_t flagIndex = -1;
    std::int32_t encounterId = 0;
    std::int32_t objectId = 0;
    std::optional<std::vector<std::int32_t>> aliasIds;
};

// A group of the pool: its key (the rotation serves keys in ascending order) and its members.
struct EncounterPoolDefinition {
    std::int32_t key = 0;
    std::vector<std::shared_ptr<EncounterPoolMember>> members;
};

}  // namespace game
