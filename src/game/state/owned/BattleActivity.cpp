/*
 * Builds the one shared battle context lazily, together with its fallback parameter object.
 */
#include "game/state/owned/BattleActivity.h"

#include "engine/core/StaticReset.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

BattleActivity& BattleActivity::Instance() {
    static std::unique_ptr<BattleActivity> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    // Also true after the reset lambda ran; references taken earlier then dangle.
    if (!instance)
        instance = std::make_unique<BattleActivity>();
    return *instance;
}

BattleActivity::BattleActivity() : defaultParameters_(std::make_unique<BattleUnitStatus>()) {}

// Defaulted here because unique_ptr needs the complete BattleUnitStatus to delete it.
BattleActivity::~BattleActivity() = default;

}  // namespace game
