#pragma once

#include <string>

#include "game/data/hooks/ConditionGateRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The record gate (ConditionGateRuleProvider); nothing is gated without a provider.
class ConditionGateRule final : public SideHookOf<ConditionGateRuleProvider> {
public:
    std::string Name() const override { return "ConditionGateRule"; }
    bool IsGated(const CharacterParameter* parameters, const MasterRecord* record) const {
        return Provider() != nullptr && Provider()->IsGated(parameters, record);
    }
};

}  // namespace game
