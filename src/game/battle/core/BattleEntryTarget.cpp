#include "game/battle/core/BattleEntryTarget.h"

#include <utility>

#include "game/battle/core/BattleController.h"

namespace game {

void BattleEntryTarget::Hold(eng::Ref<BattleController> controller) {
    controller_ = std::move(controller);
    held_ = true;
}

bool BattleEntryTarget::IsDone() {
    // A battle that has gone (or never was) has nothing more to show: the effect need not wait for it.
    const BattleController* battle = controller_.get();
    if (battle == nullptr || !battle->IsActive())
        return true;
    return battle->CurrentKey() >= BattleController::kShowBattlefield;
}

void BattleEntryTarget::Finish() {
    controller_ = nullptr;
    held_ = false;
}

}  // namespace game
