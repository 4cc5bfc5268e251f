#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class MasterRecord;

// Provider base of RecordValueHook (hub slot PartyHookD): terms and adjustments of values computed from
// master records.
class RecordValueProvider : public SlotProvider<HubSlot::PartyHookD> {
public:
    virtual std::int32_t ValueFor(const MasterRecord* /*record*/, std::int32_t /*column*/) const { return 0; }
    virtual std::int32_t ValueForId(std::int32_t /*id*/) const { return 0; }
    virtual std::int32_t AdjustValue(std::int32_t /*id*/, std::int32_t value) const { return value; }
};

}  // namespace game
