#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of EntryCountThreshold, a hook beside the hub's slots: the stored count an owned entry must
// reach to count when the equipment match is restricted.
class EntryCountThresholdProvider : public virtual RuleProvider {
public:
    virtual std::int32_t Get() const { return 0; }
};

}  // namespace game
