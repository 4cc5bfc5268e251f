#pragma once

#include <cstdint>

#include "game/data/hooks/BattleResultProviderB.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot BattleHookC: told of a result the battle results apply to a unit.
class BattleResultHookB final : public HookOf<BattleResultProviderB> {
public:
    void Apply(BattleUnit* unit, const BattleAction* action) const {
        if (Provider() != nullptr)
            Provider()->Apply(unit, action);
    }
};

}  // namespace game
