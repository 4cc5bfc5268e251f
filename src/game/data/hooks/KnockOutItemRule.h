#pragma once

#include <string>

#include "game/data/hooks/KnockOutItemRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The knock-out items' rule (KnockOutItemRuleProvider); nothing happens without a provider.
class KnockOutItemRule final : public SideHookOf<KnockOutItemRuleProvider> {
public:
    std::string Name() const override { return "KnockOutItemRule"; }
    void ApplyKnockOutItems(CharacterParameter* parameters, const MasterRecord* record) const {
        if (Provider() != nullptr)
            Provider()->ApplyKnockOutItems(parameters, record);
    }
};

}  // namespace game
