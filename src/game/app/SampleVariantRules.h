#pragma once

#include <cstdint>
#include <vector>

#include "game/app/GameBuildVariant.h"
#include "game/data/hooks/VariantRules.h"

namespace game {

// The sample game's variant rules: the field menu's command column offers the member command page (kind 2,
// after the save page) beside the default entry set, an ability item bought in the key shop goes into a
// slot of the member the player chooses, and the pointer-driven menu's command bar ends with the
// keepsakes' pick list (kind 6). Every other answer is the default rules'.
class SampleVariantRules final : public VariantRules {
public:
    std::int32_t VariantId() const override { return GameBuildVariant::kVariantId; }

    std::vector<std::int32_t> GetMenuEntryKinds() const override;
    bool IsVariantRuleC() const override { return true; }
    std::vector<MenuCommandRule> GetFieldMenuLayout() const override;
};

}  // namespace game
