#pragma once

namespace game {

class PanelOverlayHost;

// The one door through which the field and event commands open the panel overlay: each call goes to the
// panel overlay host's operation of the same name; without a host in the UI scene, nothing opens and IsOpen
// answers false. Stateless. Main thread only.
class PanelOverlayFacade {
public:
    PanelOverlayFacade() = delete;

    static void Open();
    static void Close();
    static bool IsOpen();
};

}  // namespace game
