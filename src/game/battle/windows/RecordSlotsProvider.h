#pragma once

#include <cstdint>

#include "game/data/hooks/RecordSlotsRule.h"
#include "game/data/master/MasterRecord.h"

namespace game {

// Build variant 6's slot reading of a master record: the pairs (k, int column k + 1) for k = 1 to 32.
class RecordSlotsProvider final : public RecordSlotsRule {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    Pairs GetSlotPairs(const MasterRecord& record) const override {
        Pairs pairs{};
        for (std::size_t i = 0; i < kCount; ++i) {
            const auto slot = static_cast<std::int32_t>(i) + 1;
            pairs[i] = {slot, record.GetInt(slot + 1)};
        }
        return pairs;
    }
};

}  // namespace game
