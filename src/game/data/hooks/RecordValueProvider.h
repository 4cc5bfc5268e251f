#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of RecordValueHook (hub slot PartyHookD): the terms and adjustments a party member's
// parameter formulas take from the variant, asked with the member whose parameters they compute.
class RecordValueProvider : public SlotProvider<HubSlot::PartyHookD> {
public:
    // The term added to the owner's parameter of the kind (maximum HP and MP, kind 13).
    virtual std::int32_t ValueFor(const OwnedCharacter* /*owner*/, std::int32_t /*kind*/) const { return 0; }
    virtual std::int32_t ValueForId(std::int32_t /*id*/) const { return 0; }
    // The owner's strength sum as the variant adjusts it.
    virtual std::int32_t AdjustValue(const OwnedCharacter* /*owner*/, std::int32_t value) const {
        return value;
    }
};

}  // namespace game
