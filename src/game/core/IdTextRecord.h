#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/RequiredArgument.h"

namespace game {

// An integer and a text that must be given.
struct IdTextRecord {
    std::int32_t id = 0;
    std::string text;

    IdTextRecord(std::int32_t number, const std::optional<std::string>& label)
        : id(number), text(RequiredArgument::Text(label, "IdTextRecord", "text")) {}
};

}  // namespace game
