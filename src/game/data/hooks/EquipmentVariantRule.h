#pragma once

#include <string>

#include "game/data/hooks/EquipmentVariantRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The equipment pages' variant rules: the installed provider's answers, or the provider base's own (the
// default variant's) while none is installed.
class EquipmentVariantRule final : public SideHookOf<EquipmentVariantRuleProvider> {
public:
    std::string Name() const override { return "EquipmentVariantRule"; }
    // The installed provider, or the default variant's rules. Never null.
    const EquipmentVariantRuleProvider& Rules() const;
};

}  // namespace game
