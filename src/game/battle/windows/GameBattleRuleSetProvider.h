#pragma once

#include <cstdint>

#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/windows/GameBattleRuleSet.h"

namespace game {

// Offers build variant 6's battle rules (GameBattleRuleSet) to the battle-side variant selector. Offered
// after the default rules, so in variant 6 the selector keeps this one; in any other variant it is made and
// dropped.
class GameBattleRuleSetProvider final : public BattleObjectProvider, public BattleRulesSource {
public:
    // Offers the class to VariantTypes<BattleObjectProvider>, once per run; start-up calls it.
    static void Register();

    std::int32_t VariantId() const override { return GameBattleRuleSet::kVariantId; }
    BattleRules& GetBattleRules() override { return rules_; }

private:
    GameBattleRuleSet rules_;
};

}  // namespace game
