#pragma once

#include "game/data/hooks/SlotProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of CommandChangeHook (hub slot PartyHookK): told when a character's commands may have
// changed (a command added or removed, a skill slot set, a character restored).
class CommandChangeProvider : public SlotProvider<HubSlot::PartyHookK> {
public:
    // The answer is what setting a skill slot reports; the other callers ignore it.
    virtual bool OnCommandsChanged(OwnedCharacter& /*character*/) { return false; }
};

}  // namespace game
