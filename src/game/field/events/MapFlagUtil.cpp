#include "game/field/events/MapFlagUtil.h"

#include "engine/core/Debug.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

constexpr std::int32_t kFirstKind = static_cast<std::int32_t>(ScriptVariableKind::VFlagB0);

}  // namespace

bool MapFlagUtil::TryMap(std::int32_t flagKind, std::int32_t id, ScriptVariableKind& kind,
                         std::int32_t& index) {
    // Ids above 1023 would land on the integers, locals and scalars, and a negative id on a negative index:
    // neither is a map flag.
    if (flagKind != 0 || id < 0 || id > kMaxId)
        return false;
    index = id % ScriptVariables::kQuarterBits;
    kind = static_cast<ScriptVariableKind>(kFirstKind + id / ScriptVariables::kQuarterBits);
    return true;
}

bool MapFlagUtil::IsFlagOn(std::int32_t flagKind, std::int32_t id) {
    ScriptVariableKind kind{};
    std::int32_t index = 0;
    if (TryMap(flagKind, id, kind, index))
        return ScriptVariables::Instance().Get(kind, index) == 1;
    eng::Debug::LogErrorFormat("MapFlagUtil: cannot read the map flag of kind {} and id {}", flagKind, id);
    return false;
}

void MapFlagUtil::SetFlag(std::int32_t flagKind, std::int32_t id, std::int32_t value) {
    ScriptVariableKind kind{};
    std::int32_t index = 0;
    if (TryMap(flagKind, id, kind, index)) {
        ScriptVariables::Instance().Set(kind, index, value);
        // Every kind a map flag maps to is one of the four banks the user data's flag tally counts.
        UserDataManager::Instance().RefreshRuleCount();
        return;
    }
    eng::Debug::LogErrorFormat("MapFlagUtil: cannot set the map flag of kind {} and id {}", flagKind, id);
}

}  // namespace game
