#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class AbilityRecord;

// A variant's tables of kind numbers (kinds 0 to 5), handed out by the hub
// (ServiceHub::Exposed<KindTableRule>()): three 4 x 4 tables, the odds rolls of a kind and of a matching
// pair, and the ability three kinds give. Without a provider the tables are empty, no roll passes and no
// ability is given.
class KindTableRule : public virtual RuleProvider {
public:
    using Table = std::vector<std::int32_t>;

    virtual const Table& GetTableA() const { return Empty(); }
    virtual const Table& GetTableB() const { return Empty(); }
    virtual const Table& GetTableC() const { return Empty(); }
    virtual bool RollKind(std::int32_t /*kind*/) const { return false; }
    virtual bool RollMatch(std::int32_t /*a*/, std::int32_t /*b*/) const { return false; }
    // The ability record three kinds give; null when there is none.
    virtual const AbilityRecord* GetAbility(std::int32_t /*a*/, std::int32_t /*b*/,
                                            std::int32_t /*c*/) const {
        return nullptr;
    }

private:
    static const Table& Empty() {
        static const Table kEmpty;
        return kEmpty;
    }
};

}  // namespace game
