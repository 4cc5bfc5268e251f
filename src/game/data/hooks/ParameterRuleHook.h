#pragma once

#include <string>

#include "game/data/hooks/ParameterRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The battle's parameter-rule hook (the parameter-change handler's inverted state); no without a provider.
class ParameterRuleHook final : public SideHookOf<ParameterRuleProvider> {
public:
    std::string Name() const override { return "ParameterRuleHook"; }
    bool IsInverted(const CharacterParameter* actor, const CharacterParameter* target,
                    const MasterRecord* command, const OwnedItem* item) const {
        return Provider() != nullptr && Provider()->IsInverted(actor, target, command, item);
    }
};

}  // namespace game
