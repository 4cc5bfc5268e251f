#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/EquipChangeRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The equipment screens' change rules: without a provider no character's equipment is locked and no item
// shows the notice.
class EquipChangeRule final : public SideHookOf<EquipChangeRuleProvider> {
public:
    std::string Name() const override { return "EquipChangeRule"; }
    bool ChangesLocked(std::int32_t ruleKey) const {
        return Provider() != nullptr && Provider()->ChangesLocked(ruleKey);
    }
    bool ShowsNotice(std::int32_t itemId) const {
        return Provider() != nullptr && Provider()->ShowsNotice(itemId);
    }
};

}  // namespace game
