#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of PartyValueHook (hub slot PartyHookF): a pair test of the party data.
class PartyValueProvider : public SlotProvider<HubSlot::PartyHookF> {
public:
    virtual bool TestPair(std::int32_t /*a*/, std::int32_t /*b*/) const { return false; }
};

}  // namespace game
