/*
 * Reads two flags of the shared script variable store and answers a fixed list or an empty one.
 */
#include "game/state/script/Variant6FlagGatedList.h"

#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// 155 gives kind 0, index 155; 300 would give kind 1, index 44.
std::int32_t GatedFlag(std::int32_t number) {
    return ScriptVariables::Instance().Get(static_cast<ScriptVariableKind>(number / 256), number % 256);
}

}  // namespace

std::vector<std::int32_t> Variant6FlagGatedList::GetList() const {
    if (GatedFlag(kSetFlag) == 1 && GatedFlag(kClearFlag) == 0)
        return {2, 7};
    return {};
}

}  // namespace game
