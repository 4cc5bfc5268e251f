#pragma once

#include <cstdint>
#include <vector>

#include "game/app/GameBuildVariant.h"
#include "game/data/hooks/VariantRules.h"

namespace game {

// The sample game's variant rules: the field menu's command column offers the member command page (kind 2,
// after the save page) beside the default entry set, and an ability item bought in the key shop goes into a
// slot of the member the player chooses. Every other answer is the default rules'.
class SampleVariantRules final : public VariantRules {
public:
    std::int32_t VariantId() const override { return GameBuildVariant::kVariantId; }

    std::vector<std::int32_t> GetMenuEntryKinds() const override;
    bool IsVariantRuleC() const override { return true; }
};

}  // namespace game
