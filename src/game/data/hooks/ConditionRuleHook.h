/*
 * Puts three condition questions to the installed provider, testing for one on each call and
 * keeping no answer. The null test stands first in each &&, so a missing provider ends the
 * question before it is dereferenced.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/hooks/ConditionRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The battle's condition-rule hook; false for every question without a provider.
class ConditionRuleHook final : public SideHookOf<ConditionRuleProvider> {
public:
    std::string Name() const override { return "ConditionRuleHook"; }
    // Both lists go through as given; nothing here checks that their lengths match.
    bool Forward(const std::vector<const FormationEntry*>& entries,
                 const std::vector<const OwnedCharacter*>& characters) const {
        return Provider() != nullptr && Provider()->Forward(entries, characters);
    }
    bool IsInverted(const CharacterParameter* actor, const CharacterParameter* target,
                    const MasterRecord* command, const OwnedItem* item) const {
        return Provider() != nullptr && Provider()->IsInverted(actor, target, command, item);
    }
    // The fallback false means not blocked, so without a provider this rule stops no condition.
    bool BlocksCondition(const CharacterParameter* actor, const CharacterParameter* target,
                         const ConditionRecord& record) const {
        return Provider() != nullptr && Provider()->BlocksCondition(actor, target, record);
    }
};

}  // namespace game
