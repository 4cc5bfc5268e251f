#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/core/Seam.h"

namespace game {

// How a map object finds the text key of its master record: the master tables sit above the map file
// records, so the master data fills this in. Given a master id: the record's first string column, or no
// value when no record has that id. The default knows no records. Main thread only.
struct MapObjectMasterSeams : Seam<MapObjectMasterSeams> {
    std::function<std::optional<std::string>(std::int32_t)> findMasterText = [](std::int32_t) {
        return std::optional<std::string>();
    };
};

}  // namespace game
