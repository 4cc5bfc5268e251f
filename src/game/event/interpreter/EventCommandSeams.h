#pragma once

#include <functional>

#include "game/core/Seam.h"

namespace game {

// What the main table's commands read of the event manager, which sits above them: whether the message
// window may be used and whether the running event manages the party. The event manager fills both while it
// lives; without it messages are not ready and no event manages the party.
struct EventCommandSeams : Seam<EventCommandSeams> {
    std::function<bool()> isMessageReady;
    std::function<bool()> isPartyManaged;

    bool MessageReady() const { return isMessageReady && isMessageReady(); }
    bool PartyManaged() const { return isPartyManaged && isPartyManaged(); }
};

}  // namespace game
