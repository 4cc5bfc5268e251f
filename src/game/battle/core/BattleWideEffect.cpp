/*
 * Unbinds an effect and drops its held items, and passes log lines to the battle manager.
 */
#include "game/battle/core/BattleWideEffect.h"

#include "game/battle/core/BattleManager.h"

namespace game {

void BattleWideEffect::Clear() {
    bound = nullptr;
    items.clear();
}

void BattleWideEffect::Log(std::string_view text) const {
    if (logEnabled)
        BattleManager::Instance().AddLogLine(text);
}

}  // namespace game
