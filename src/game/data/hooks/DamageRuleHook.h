#pragma once

#include <cstdint>

#include "game/data/hooks/DamageRuleProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot BattleHookD: flags of the result the battle results build.
class DamageRuleHook final : public HookOf<DamageRuleProvider> {
public:
    // Stored as a flag of the result being built.
    bool FlagFor(const BattleUnit* actor, const BattleUnit* target, const BattleAction* action,
                 const MasterRecord* record) const {
        return Provider() != nullptr && Provider()->FlagFor(actor, target, action, record);
    }
    bool Test(const BattleUnit* actor, const BattleUnit* target, const BattleAction* action) const {
        return Provider() != nullptr && Provider()->Test(actor, target, action);
    }
};

}  // namespace game
