#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "game/field/view/FieldMapController.h"

namespace boot_test {

// The first tile straight up or down from `from` (nearest first, at most 47 tiles away) that lies in an
// encounter area with formations: where a walk down a road would meet its battles.
inline std::optional<eng::Vector3> EncounterGroundNear(const game::FieldMapController& map,
                                                       const eng::Vector3& from) {
    for (int tiles = 1; tiles < 48; ++tiles)
        for (const eng::Vector3 at : {eng::Vector3{from.x, from.y - 16.0f * tiles, from.z},
                                      eng::Vector3{from.x, from.y + 16.0f * tiles, from.z}}) {
            const auto area = map.GetEncounterAt({at.x, at.y}, true);
            if (area.has_value() && area->group != nullptr && area->group->HasFormations())
                return at;
        }
    return std::nullopt;
}

}  // namespace boot_test
