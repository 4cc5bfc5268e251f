/*
 * Forwards to the PickListManager only when one exists, keeping no state of its own.
 */
#include "game/ui/facades/ViewFacadeC.h"

#include "game/core/PlainSingleton.h"
#include "game/ui/managers/PickListManager.h"

namespace game {

ViewFacadeC& ViewFacadeC::Instance() {
    return PlainSingleton<ViewFacadeC>();
}

void ViewFacadeC::Open(std::int32_t kind) {
    PickListManager::IfExists([kind](PickListManager& manager) { manager.Open(kind); });
}

void ViewFacadeC::Close() {
    PickListManager::IfExists([](PickListManager& manager) { manager.Close(); });
}

bool ViewFacadeC::IsDone() const {
    // Answers true, not false, because a script that waits for done would otherwise never go on.
    if (!PickListManager::HasInstance())
        return true;
    return PickListManager::Instance()->IsDone();
}

}  // namespace game
