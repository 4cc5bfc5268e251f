#pragma once

#include <string>
#include <vector>

#include "game/data/hooks/ConditionRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The battle's condition-rule hook; false without a provider.
class ConditionRuleHook final : public SideHookOf<ConditionRuleProvider> {
public:
    std::string Name() const override { return "ConditionRuleHook"; }
    bool Forward(const std::vector<const FormationEntry*>& entries,
                 const std::vector<const OwnedCharacter*>& characters) const {
        return Provider() != nullptr && Provider()->Forward(entries, characters);
    }
};

}  // namespace game
