#pragma once

#include <cstdint>

#include "game/data/hooks/DamageValueProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot BattleHookE: a further flag of the result the battle results build.
class DamageValueHook final : public HookOf<DamageValueProvider> {
public:
    // Stored as a flag of the result being built.
    bool FlagFor(const BattleUnit* actor, const BattleUnit* target, const BattleAction* action,
                 const MasterRecord* record) const {
        return Provider() != nullptr && Provider()->FlagFor(actor, target, action, record);
    }
};

}  // namespace game
