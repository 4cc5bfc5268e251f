#pragma once

#include <array>
#include <cstdint>

namespace game {

class MasterRecord;

// The description of an attack that each calculation gets a copy of. The physical attack reads only the
// attack kind (for its trace) and the certain-hit bonus; the other fields are carried, in their order, for
// the calculations that read them.
struct CalcInfo {
    const MasterRecord* command = nullptr;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    std::int64_t wideA = 0;
    std::int64_t wideB = 0;
    std::int64_t wideC = 0;
    std::int32_t valueC = 0;
    // A kind number of the attack.
    std::int32_t attackKind = 0;
    std::array<std::int32_t, 12> values{};
    std::int64_t wideD = 0;
    std::int64_t wideE = 0;
    std::int64_t wideF = 0;
    // A certain hit that also deals x 1.5 damage.
    bool certainHitBonus = false;
};

}  // namespace game
