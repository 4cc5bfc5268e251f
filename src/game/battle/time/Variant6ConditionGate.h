#pragma once

#include <array>
#include <cstdint>

#include "game/data/hooks/ConditionGateRuleProvider.h"

namespace game {

// Build variant 6's record gate (ConditionGateRule): records 158 and 240 are gated for parameters that are
// there and active; nothing else, and nothing for missing parameters or record.
class Variant6ConditionGate final : public ConditionGateRuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::array<std::int32_t, 2> kGatedRecordIds{158, 240};

    std::int32_t VariantId() const override { return kVariantId; }
    bool IsGated(const CharacterParameter* parameters, const MasterRecord* record) const override;
};

}  // namespace game
