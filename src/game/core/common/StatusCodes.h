#pragma once

#include <cstdint>

namespace game {

// The status codes an outside service reports, folded into the game's small status index (0 to 7; 7 stands
// for every code the table does not list).
class StatusCodes {
public:
    StatusCodes() = delete;

    static constexpr std::int32_t kOther = 7;

    static std::int32_t ToIndex(std::int32_t code);
};

}  // namespace game
