#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/MenuModeRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The menu input controllers' mode rules, held beside the hub's slots: the installed provider, or the default
// mode provider (the provider base itself) while none is installed.
class MenuModeRule final : public SideHookOf<MenuModeRuleProvider> {
public:
    std::string Name() const override { return "MenuModeRule"; }
    MenuModeRuleProvider& Rules() { return Provider() != nullptr ? *Provider() : defaults_; }

private:
    class Defaults final : public MenuModeRuleProvider {
    public:
        std::int32_t VariantId() const override { return 0; }
    };
    Defaults defaults_;
};

}  // namespace game
