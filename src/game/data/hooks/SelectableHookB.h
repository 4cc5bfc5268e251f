#pragma once

#include <cstdint>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/SelectableProviderB.h"

namespace game {

// The hook of hub slot BattleHookG: whether the battle results may select an id.
class SelectableHookB final : public HookOf<SelectableProviderB> {
public:
    bool IsSelectable(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->IsSelectable(id) : true;
    }
};

}  // namespace game
