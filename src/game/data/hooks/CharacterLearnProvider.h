#pragma once

#include "game/data/hooks/SlotProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of CharacterLearnHook (hub slot PartyHookL): may change a new character once its starting
// learn entries are in place, before its command entries are built from them.
class CharacterLearnProvider : public SlotProvider<HubSlot::PartyHookL> {
public:
    virtual void OnLearnEntriesBuilt(OwnedCharacter& /*character*/) {}
};

}  // namespace game
