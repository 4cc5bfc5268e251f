#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/FieldStepRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The step handlers' questions to the field step rules; without a provider the provider base's answers.
class FieldStepRule final : public SideHookOf<FieldStepRuleProvider> {
public:
    std::string Name() const override { return "FieldStepRule"; }

    std::int32_t GetFloorLoss(const OwnedCharacter& member, std::int32_t floorValue) const {
        return Provider() != nullptr ? Provider()->GetFloorLoss(member, floorValue) : floorValue;
    }
    // The step loss of a condition: its own value unless the condition kind is the computed kind (10), whose
    // loss the rules compute from the member and the value.
    std::int32_t GetStepLoss(const OwnedCharacter& member, std::int32_t conditionKind,
                             std::int32_t value) const {
        if (conditionKind != kComputedConditionKind)
            return value;
        return Provider() != nullptr ? Provider()->GetComputedStepLoss(member, value) : value;
    }
    bool ContinuesAfterFloorDamage() const {
        return Provider() == nullptr || Provider()->ContinuesAfterFloorDamage();
    }
    bool ContinuesAfterConditionDamage() const {
        return Provider() == nullptr || Provider()->ContinuesAfterConditionDamage();
    }

    static constexpr std::int32_t kComputedConditionKind = 10;
};

}  // namespace game
