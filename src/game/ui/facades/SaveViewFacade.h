#pragma once

#include "game/core/PlainSingleton.h"
#include "game/ui/managers/SaveViewHost.h"
#include "game/ui/managers/SaveViewHostB.h"

namespace game {

// The door to a save-slot view host: Open opens its view (a host without one is an error), Close closes it
// when there is one, IsOpen tells whether the view exists and is open. The host is found at every call.
template <class Host>
class SaveViewFacade {
public:
    static SaveViewFacade& Instance() { return PlainSingleton<SaveViewFacade>(); }

    void Open() { Host::Instance()->OpenView(); }
    void Close() { Host::Instance()->CloseView(); }
    bool IsOpen() const { return Host::Instance()->IsViewOpen(); }
};

using SaveViewFacadeA = SaveViewFacade<SaveViewHost>;
using SaveViewFacadeB = SaveViewFacade<SaveViewHostB>;

}  // namespace game
