#pragma once

#include <cstdint>

namespace game::grids {

// One row of the pairing table: which character walks in and which routines the walker and the leader play
// when they meet.
struct RoutinePairing {
    std::int32_t id = 0;
    std::int32_t characterId = 0;
    std::int32_t walkerRoutine = 0;
    std::int32_t leaderRoutine = 0;
};

}  // namespace game::grids
