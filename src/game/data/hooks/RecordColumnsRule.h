#pragma once

#include <array>
#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class MasterRecord;

// A variant's readings of a master record's int columns, handed out by the hub
// (ServiceHub::Exposed<RecordColumnsRule>()): the 32 values of columns 1 to 32 (two readings) and a pair
// test. Without a provider every value is 0 and the test fails.
class RecordColumnsRule : public virtual RuleProvider {
public:
    static constexpr std::size_t kCount = 32;
    using Columns = std::array<std::int32_t, kCount>;

    virtual Columns GetColumns(const MasterRecord& /*record*/) const { return {}; }
    virtual Columns GetColumnsB(const MasterRecord& /*record*/) const { return {}; }
    virtual bool IsSixOrFlagged(std::int32_t /*a*/, std::int32_t /*b*/) const { return false; }
};

}  // namespace game
