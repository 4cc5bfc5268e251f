#pragma once

#include <cstdint>

#include "game/data/hooks/BattleResultProviderA.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot BattleHookB: told of a result the battle results apply to a unit.
class BattleResultHookA final : public HookOf<BattleResultProviderA> {
public:
    void Apply(BattleUnit* unit, const BattleAction* action) const {
        if (Provider() != nullptr)
            Provider()->Apply(unit, action);
    }
};

}  // namespace game
