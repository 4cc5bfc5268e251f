#pragma once

#include <string>

#include "game/data/hooks/CommandMatchRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// Whether a command used from owned entries needs an entry of the stored count the entry count threshold
// sets (all but the one special command): not without a provider.
class CommandMatchRule final : public SideHookOf<CommandMatchRuleProvider> {
public:
    std::string Name() const override { return "CommandMatchRule"; }
    bool RestrictsCommandMatches() const {
        return Provider() != nullptr && Provider()->RestrictsCommandMatches();
    }
};

}  // namespace game
