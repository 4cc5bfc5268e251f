#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of PartyValueHook (hub slot PartyHookF): whether a learning item may be used on a character.
class PartyValueProvider : public SlotProvider<HubSlot::PartyHookF> {
public:
    virtual bool TestPair(std::int32_t /*a*/, std::int32_t /*b*/) const { return false; }
};

}  // namespace game
