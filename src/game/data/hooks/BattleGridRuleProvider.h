#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of BattleGridRule, a hook beside the hub's slots: the battle target selector's two
// per-battle values for a battle record id, the step between the foes' grid columns (3) and a second value
// (0) that the selector only keeps.
class BattleGridRuleProvider : public virtual RuleProvider {
public:
    static constexpr std::int32_t kDefaultStride = 3;
    virtual std::int32_t GetGridStride(std::int32_t /*battleRecordId*/) const { return kDefaultStride; }
    virtual std::int32_t GetGridValue2(std::int32_t /*battleRecordId*/) const { return 0; }
};

}  // namespace game
