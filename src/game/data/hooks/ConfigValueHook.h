#pragma once

#include <cstdint>

#include "game/data/hooks/ConfigValueProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookP: two values of the list screens, the variant rules' by default.
class ConfigValueHook final : public HookOf<ConfigValueProvider> {
public:
    // Without a provider the variant rules' value 13.
    std::int32_t ValueB(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->ValueB(id) : ConfigValueProvider::RuleValueB();
    }
    // Without a provider the variant rules' value 12.
    std::int32_t ValueA(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->ValueA(id) : ConfigValueProvider::RuleValueA();
    }
};

}  // namespace game
