#pragma once

#include <cstdint>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// What a character of a growth id gains on reaching a level: int 1 the growth id (a character's growth row's
// int 3), int 2 the level, ints 4 and 6 the maximum HP and MP it gains; ints 4 to 7 also bound two seeded
// rolls (4-5 and 6-7), ints 9 to 15 and 17 to 18 are fixed gains of further parameters.
class GrowthRecord final : public MasterRecordOf<GrowthRecord> {
public:
    static constexpr RecordLayout kLayout{"GrowthRecord",
                                          TableId::Growth,
                                          19,
                                          0,
                                          "int 0-18",
                                          "int 1 growthId, int 2 level, int 4 firstGain, int 6 secondGain"};

    std::int32_t GetGrowthId() const { return GetInt01(); }
    std::int32_t GetLevel() const { return GetInt02(); }
    std::int32_t GetFirstGain() const { return GetInt04(); }
    std::int32_t GetSecondGain() const { return GetInt06(); }
};

}  // namespace game
