#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/core/Seam.h"

namespace game {

// The master lookups the field object data makes by role, whose tables the map data names: an object's
// name key, a character's appearance name, a map's key and name (its string columns 0 and 1), a transport's
// three values (int columns 10, 9 and 15 of its record). Not built yet; the defaults find no record (an
// object or a map link then has no name; a character's missing appearance and a transport's missing record
// are errors naming the id). Main thread only.
struct FieldObjectSeams : Seam<FieldObjectSeams> {
    std::function<std::optional<std::string>(std::int32_t)> objectName = [](std::int32_t) {
        return std::optional<std::string>();
    };
    std::function<std::optional<std::string>(std::int32_t)> appearanceName = [](std::int32_t) {
        return std::optional<std::string>();
    };
    std::function<std::optional<std::array<std::string, 2>>(std::int32_t)> mapTexts = [](std::int32_t) {
        return std::optional<std::array<std::string, 2>>();
    };
    std::function<std::optional<std::array<std::int32_t, 3>>(std::int32_t)> transportValues =
        [](std::int32_t) { return std::optional<std::array<std::int32_t, 3>>(); };
};

}  // namespace game
