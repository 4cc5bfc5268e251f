#pragma once

#include <string>

#include "game/data/hooks/SideHook.h"
#include "game/data/hooks/SpecialEffectRuleProvider.h"

namespace game {

// Whether the special effect kind's commands are allowed: not without a provider.
class SpecialEffectRule final : public SideHookOf<SpecialEffectRuleProvider> {
public:
    std::string Name() const override { return "SpecialEffectRule"; }
    bool IsAllowed() const { return Provider() != nullptr && Provider()->IsAllowed(); }
};

}  // namespace game
