/*
 * Keeps the one host and answers whether its overlay is active.
 */
#include "game/ui/managers/BattleOverlayHost.h"

#include "engine/core/StaticReset.h"

namespace game {

BattleOverlayHost& BattleOverlayHost::Instance() {
    static BattleOverlayHost host;
    // A static reset puts an empty host in place, dropping the controller reference.
    ENG_REGISTER_STATIC_RESET([] { host = BattleOverlayHost{}; });
    return host;
}

bool BattleOverlayHost::IsActive() const {
    return controller_ && controller_->isActiveAndEnabled();
}

}  // namespace game
