#include "game/battle/core/BattleManager.h"

#include <memory>

#include "engine/core/StaticReset.h"

namespace game {

BattleManager& BattleManager::Instance() {
    static std::unique_ptr<BattleManager> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<BattleManager>();
    return *instance;
}

}  // namespace game
