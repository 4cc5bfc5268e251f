#pragma once

#include <cstdint>

#include "game/data/hooks/ConfigValueProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookP: two values the battle's screens ask for the battle's formation, the variant
// rules' by default.
class ConfigValueHook final : public HookOf<ConfigValueProvider> {
public:
    // The party layout rule of the battle windows (4: the alternate layout); without a provider the variant
    // rules' (VariantRules::GetPartyLayoutRule).
    std::int32_t ValueB(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->ValueB(id) : ConfigValueProvider::RuleValueB();
    }
    // Without a provider the variant rules' value 12.
    std::int32_t ValueA(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->ValueA(id) : ConfigValueProvider::RuleValueA();
    }
};

}  // namespace game
