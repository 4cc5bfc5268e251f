#include "game/state/owned/BattleActivity.h"

#include <memory>

#include "engine/core/StaticReset.h"

namespace game {

BattleActivity& BattleActivity::Instance() {
    static std::unique_ptr<BattleActivity> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<BattleActivity>();
    return *instance;
}

}  // namespace game
