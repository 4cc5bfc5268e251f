#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonMapping.h"

namespace game {

// The saved form of the script variables, as saved games hold it: both flag banks with all 128 words, the
// three integer arrays and the two scalars. Locals and the current map are not saved. A key missing from a
// saved text reads as zeros of the full size.
struct ScriptVariablesSave {
    std::vector<std::uint32_t> flagsA = std::vector<std::uint32_t>(128, 0u);
    std::vector<std::uint32_t> flagsB = std::vector<std::uint32_t>(128, 0u);
    std::vector<std::int32_t> ints = std::vector<std::int32_t>(16, 0);
    std::vector<std::int32_t> groupInts = std::vector<std::int32_t>(8, 0);
    std::vector<std::int32_t> mapInts = std::vector<std::int32_t>(8, 0);
    std::int32_t choiceResult = 0;
    std::int32_t scalar1 = 0;
};
FIELDS(ScriptVariablesSave, flagsA, flagsB, ints, groupInts, mapInts, choiceResult, scalar1);

}  // namespace game
