#pragma once

#include "game/data/hooks/SlotProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of RestoreHook (hub slot PartyHookM): may change a character restored from a save once it
// is back in the party list.
class RestoreProvider : public SlotProvider<HubSlot::PartyHookM> {
public:
    virtual void OnCharacterRestored(OwnedCharacter& /*character*/) {}
};

}  // namespace game
