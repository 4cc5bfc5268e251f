#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/core/Seam.h"

namespace game {

// The master lookups the field object data makes by role, whose tables the map data names: an object's
// name key, a character's appearance name. Not built yet; the defaults find no record (an object then has
// no name; a character's missing appearance is an error naming its id). Main thread only.
struct FieldObjectSeams : Seam<FieldObjectSeams> {
    std::function<std::optional<std::string>(std::int32_t)> objectName = [](std::int32_t) {
        return std::optional<std::string>();
    };
    std::function<std::optional<std::string>(std::int32_t)> appearanceName = [](std::int32_t) {
        return std::optional<std::string>();
    };
};

}  // namespace game
