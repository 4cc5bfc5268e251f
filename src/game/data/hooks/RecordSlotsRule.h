#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class MasterRecord;

// A variant's slot reading of a master record, handed out by the hub
// (ServiceHub::Exposed<RecordSlotsRule>()): 32 (slot, value) pairs. Without a provider every pair is (0, 0).
class RecordSlotsRule : public virtual RuleProvider {
public:
    static constexpr std::size_t kCount = 32;
    using Pairs = std::array<std::pair<std::int32_t, std::int32_t>, kCount>;

    virtual Pairs GetSlotPairs(const MasterRecord& /*record*/) const { return {}; }
};

}  // namespace game
