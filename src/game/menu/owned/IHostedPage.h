#pragma once

#include "game/menu/owned/IFocusPanel.h"

namespace game {

class MenuGuideHost;

// A field menu page's screen that the frame copies from its prefab and sets up with itself as the screen's
// guide host, once, before the page joins its focus chain. Main thread only.
class IHostedPage : public IFocusPanel {
public:
    virtual void SetUpWithHost(MenuGuideHost* host) = 0;
};

}  // namespace game
