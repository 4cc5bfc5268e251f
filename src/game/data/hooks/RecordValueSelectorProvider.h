#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of RecordValueSelectorHook (hub slot PartyHookE): the value a record offers in place of
// its stored one (an ability's cost).
class RecordValueSelectorProvider : public SlotProvider<HubSlot::PartyHookE> {
public:
    virtual std::int32_t SelectValue(std::int32_t /*id*/, std::int32_t value) const { return value; }
    virtual void NotifyRestored(std::int32_t /*id*/) {}
};

}  // namespace game
