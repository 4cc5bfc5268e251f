/*
 * A function-local flag keeps repeated calls from offering the type twice; a static reset clears
 * it, so the next call registers again.
 */
#include "game/battle/windows/GameBattleRuleSetProvider.h"

#include "engine/core/StaticReset.h"
#include "game/data/hooks/VariantTypes.h"

namespace game {

void GameBattleRuleSetProvider::Register() {
    static bool registered = false;
    ENG_REGISTER_STATIC_RESET([] { registered = false; });
    if (registered)
        return;
    registered = true;
    VariantTypes<BattleObjectProvider>::Register<GameBattleRuleSetProvider>();
}

}  // namespace game
