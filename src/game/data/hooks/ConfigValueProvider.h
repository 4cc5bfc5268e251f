#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of ConfigValueHook (hub slot MenuHookP).
class ConfigValueProvider : public SlotProvider<HubSlot::MenuHookP> {
public:
    // The variant rules' values the hook answers without a provider: value 12, and the party layout rule.
    static std::int32_t RuleValueA();
    static std::int32_t RuleValueB();

    virtual std::int32_t ValueB(std::int32_t /*id*/) const { return RuleValueB(); }
    virtual std::int32_t ValueA(std::int32_t /*id*/) const { return RuleValueA(); }
};

}  // namespace game
