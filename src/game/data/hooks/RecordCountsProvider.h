#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of RecordCountsHook: the two counts the play record's last row shows (0 and 0 here).
class RecordCountsProvider : public virtual RuleProvider {
public:
    virtual std::int32_t GetFirstCount() const { return 0; }
    virtual std::int32_t GetSecondCount() const { return 0; }
};

}  // namespace game
