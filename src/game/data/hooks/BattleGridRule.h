#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/BattleGridRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The per-battle grid values' holder: without a provider every battle has stride 3 and second value 0.
class BattleGridRule final : public SideHookOf<BattleGridRuleProvider> {
public:
    std::string Name() const override { return "BattleGridRule"; }
    std::int32_t GetGridStride(std::int32_t battleRecordId) const {
        return Provider() != nullptr ? Provider()->GetGridStride(battleRecordId)
                                     : BattleGridRuleProvider::kDefaultStride;
    }
    std::int32_t GetGridValue2(std::int32_t battleRecordId) const {
        return Provider() != nullptr ? Provider()->GetGridValue2(battleRecordId) : 0;
    }
};

}  // namespace game
