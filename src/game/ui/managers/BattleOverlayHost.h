#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The host of an overlay that can cover the battle screen (a panel an event opens over the battle): while
// its controller is active the battle menu host leaves its frame alone. It holds the controller, a component
// of the overlay; none by default. One per engine; main thread only.
class BattleOverlayHost {
public:
    static BattleOverlayHost& Instance();

    // The overlay's controller; a null reference removes it.
    void SetController(eng::Ref<eng::Behaviour> controller) { controller_ = std::move(controller); }
    eng::Behaviour* GetController() const { return controller_.get(); }
    // False without a controller (or once it is destroyed); else whether the controller is active and
    // enabled.
    bool IsActive() const;

private:
    eng::Ref<eng::Behaviour> controller_;
};

}  // namespace game
