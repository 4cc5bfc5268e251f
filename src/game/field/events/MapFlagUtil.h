#pragma once

#include <cstdint>

#include "game/state/script/ScriptVariableKind.h"

namespace game {

// Map flags: the per-save state of map objects (a chest opened, a switch pulled) kept in the script
// variables, so scripts, map objects and the save see the same bits. Flag kind 0 is the only kind that maps:
// ids 0-255 are script variable kind 4, 256-511 kind 5, 512-767 kind 6 and 768-1023 kind 7, at index id mod
// 256. Any other kind, and an id outside 0-1023, maps to nothing: reading it logs one error line naming it
// and reads as off, and setting it logs one and changes nothing.
class MapFlagUtil {
public:
    static constexpr std::int32_t kMaxId = 1023;

    MapFlagUtil() = delete;

    static bool TryMap(std::int32_t flagKind, std::int32_t id, ScriptVariableKind& kind, std::int32_t& index);
    // On only while the variable holds 1.
    static bool IsFlagOn(std::int32_t flagKind, std::int32_t id);
    // Also recounts the user data's flag tally (UserDataManager::RefreshRuleCount).
    static void SetFlag(std::int32_t flagKind, std::int32_t id, std::int32_t value);
};

}  // namespace game
