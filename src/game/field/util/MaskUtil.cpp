/*
 * Tests script variables against a required and an excluded flag id, both of which must pass.
 */
#include "game/field/util/MaskUtil.h"

#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

std::int32_t Read(std::int32_t baseKind, std::int32_t id) {
    // With id 517 (2 * 256 + 5) this reads index 5 of kind baseKind + 2.
    return ScriptVariables::Instance().Get(static_cast<ScriptVariableKind>(baseKind + (id >> 8)), id & 255);
}

}  // namespace

bool MaskUtil::Matches(std::int32_t baseKind, std::int32_t requiredId, std::int32_t excludedId) {
    bool result = true;
    if (requiredId > 0)
        result = Read(baseKind, requiredId) != 0;
    if (excludedId > 0 && Read(baseKind, excludedId) == 1)
        result = false;
    return result;
}

}  // namespace game
