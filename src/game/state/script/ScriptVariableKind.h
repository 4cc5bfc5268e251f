#pragma once

#include <cstdint>

namespace game {

// What a script variable address names. Scripts name the kinds by these member names without their first
// letter ("FlagA0", "Int", "Choice"), so the names are part of the script format.
enum class ScriptVariableKind : std::int32_t {
    VFlagA0 = 0,
    VFlagA1 = 1,
    VFlagA2 = 2,
    VFlagA3 = 3,
    VFlagB0 = 4,
    VFlagB1 = 5,
    VFlagB2 = 6,
    VFlagB3 = 7,
    VInt = 8,
    VGroupInt = 9,
    VMapInt = 10,
    VLocal = 11,
    VChoice = 12,
    VScalar = 13,
};

}  // namespace game
