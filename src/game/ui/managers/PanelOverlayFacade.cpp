/*
 * Runs each operation in a lambda that is called only if a panel overlay host exists, so callers
 * need not check for one.
 */
#include "game/ui/managers/PanelOverlayFacade.h"

#include "game/ui/managers/PanelOverlayHost.h"

namespace game {

void PanelOverlayFacade::Open() {
    PanelOverlayHost::IfExists([](PanelOverlayHost& host) { host.Open(); });
}

void PanelOverlayFacade::Close() {
    PanelOverlayHost::IfExists([](PanelOverlayHost& host) { host.Close(); });
}

bool PanelOverlayFacade::IsOpen() {
    return PanelOverlayHost::IfExistsGet<bool>([](PanelOverlayHost& host) { return host.IsOpen(); });
}

}  // namespace game
