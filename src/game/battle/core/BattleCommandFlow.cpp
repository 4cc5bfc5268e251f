#include "game/battle/core/BattleCommandFlow.h"

#include "engine/core/StaticReset.h"

namespace game {

namespace {

bool& InputEnabled() {
    static bool enabled = true;
    ENG_REGISTER_STATIC_RESET([] { enabled = true; });
    return enabled;
}

}  // namespace

bool BattleCommandFlow::IsInputEnabled() {
    return InputEnabled();
}

void BattleCommandFlow::SetInputEnabled(bool enabled) {
    InputEnabled() = enabled;
}

}  // namespace game
