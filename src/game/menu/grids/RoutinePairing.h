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

    // Whether the two routines meet: a walker that stops (routines 1 and 2) waits for one of the leader's
    // answers (1 to 3), the jump (3) for the leader's leap (4), the change of places (4) for the leader's
    // change (5). Any other pair would leave one of them waiting for a sign the other never gives, and the
    // walk would stop until the screen closes.
    bool RoutinesMeet() const {
        switch (walkerRoutine) {
            case 1:
            case 2:
                return leaderRoutine >= 1 && leaderRoutine <= 3;
            case 3:
                return leaderRoutine == 4;
            case 4:
                return leaderRoutine == 5;
            default:
                return false;
        }
    }
};

}  // namespace game::grids
