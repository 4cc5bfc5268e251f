#pragma once

#include <array>
#include <cstdint>

namespace game {

class MasterRecord;

// The description of an attack that each calculation gets a copy of. The physical attack reads only the
// attack kind (for its trace) and the certain-hit bonus; the ability formula the target count and the attack
// kind; the battle formula rules the record. The other fields are carried, in their order, for the
// calculations that read them.
struct CalcInfo {
    const MasterRecord* command = nullptr;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    // A master record the action carries beside its command (the battle's registered entries are matched
    // against its id).
    const MasterRecord* record = nullptr;
    std::int64_t wideB = 0;
    std::int64_t wideC = 0;
    // The number of targets the ability formula splits over outside a battle.
    std::int32_t targetCount = 0;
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
