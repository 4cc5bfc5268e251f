#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of StaticTableHook (hub slot PartyHookJ): told when the character data has set the name
// variables anew and when one character's job or name changed.
class StaticTableProvider : public SlotProvider<HubSlot::PartyHookJ> {
public:
    virtual void Rebuild() {}
    virtual void NotifyChanged(std::int32_t /*characterId*/) {}
};

}  // namespace game
