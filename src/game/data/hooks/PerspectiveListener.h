#pragma once

#include <string>

#include "game/data/hooks/PerspectiveListenerProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The field's perspective listener, held beside the hub's slots: the installed provider hears each entry
// of the tilted view (the controller and the current area's perspective value). Without a provider there is
// no listener, and the field skips the call.
class PerspectiveListener final : public SideHookOf<PerspectiveListenerProvider> {
public:
    std::string Name() const override { return "PerspectiveListener"; }
    bool HasListener() const { return Provider() != nullptr; }
    void Notify(FieldMapController& controller, float value) const {
        if (Provider() != nullptr)
            Provider()->OnPerspectiveEntered(controller, value);
    }
};

}  // namespace game
