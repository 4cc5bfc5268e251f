#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of SelectableHookB (hub slot BattleHookG).
class SelectableProviderB : public SlotProvider<HubSlot::BattleHookG> {
public:
    virtual bool IsSelectable(std::int32_t /*id*/) const { return true; }
};

}  // namespace game
