/*
 * Maps the open, close and busy calls onto the EventPanelManager.
 */
#include "game/ui/facades/ViewFacadeA.h"

#include "game/core/PlainSingleton.h"
#include "game/ui/managers/EventPanelManager.h"

namespace game {

ViewFacadeA& ViewFacadeA::Instance() {
    return PlainSingleton<ViewFacadeA>();
}

void ViewFacadeA::Open(std::int32_t value) {
    EventPanelManager::Instance()->Show(value != 0);
}

void ViewFacadeA::Close() {
    EventPanelManager::Instance()->Hide();
}

// Goes through IfExistsGet, unlike Open and Close, so a script waiting on the panel can still ask
// once the manager is gone.
bool ViewFacadeA::IsBusy() const {
    return EventPanelManager::IfExistsGet<bool>([](EventPanelManager& manager) { return manager.IsBusy(); });
}

}  // namespace game
