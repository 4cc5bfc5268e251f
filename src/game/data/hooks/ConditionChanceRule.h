#pragma once

#include <string>

#include "game/data/hooks/ConditionChanceRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The conditions' success roll (ConditionChanceRuleProvider); every condition lands without a provider.
class ConditionChanceRule final : public SideHookOf<ConditionChanceRuleProvider> {
public:
    std::string Name() const override { return "ConditionChanceRule"; }
    bool Roll(const MasterRecord* record) const { return Provider() == nullptr || Provider()->Roll(record); }
    void Prepare(const void* subject) const {
        if (Provider() != nullptr)
            Provider()->Prepare(subject);
    }
};

}  // namespace game
