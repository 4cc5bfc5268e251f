#include "game/menu/grids/MapPlaceCondition.h"

#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

std::int32_t PlaceFlagValue(std::int32_t variable) {
    return ScriptVariables::Instance().Get(static_cast<ScriptVariableKind>(variable / 256), variable % 256);
}

}  // namespace

bool MapPlaceCondition::IsShown() const {
    const bool visible = showVariable <= 0 || PlaceFlagValue(showVariable) != 0;
    if (hideVariable > 0)
        return visible && PlaceFlagValue(hideVariable) != 1;
    return visible;
}

}  // namespace game
