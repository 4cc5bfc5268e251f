#pragma once

#include <string>

#include "game/data/hooks/ConditionCheckRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The battle's condition checks (ConditionCheckRuleProvider); no special case and every record allowed
// without a provider.
class ConditionCheckRule final : public SideHookOf<ConditionCheckRuleProvider> {
public:
    std::string Name() const override { return "ConditionCheckRule"; }
    bool IsSpecialCase(CharacterParameter* first, CharacterParameter* second,
                       const MasterRecord* record) const {
        return Provider() != nullptr && Provider()->IsSpecialCase(first, second, record);
    }
    bool IsAllowed(CharacterParameter* parameters, const MasterRecord* record, const BattleUnit* user) const {
        return Provider() == nullptr || Provider()->IsAllowed(parameters, record, user);
    }
};

}  // namespace game
