#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of RecordListHook (hub slot PartyHookC): a per-record adjustment (added to an equipment
// record's effective value) and a list of record ids for the party data.
class RecordListProvider : public SlotProvider<HubSlot::PartyHookC> {
public:
    virtual std::int32_t ValueFor(std::int32_t /*id*/) const { return 0; }
    virtual std::vector<std::int32_t> GetList() const { return {}; }
};

}  // namespace game
