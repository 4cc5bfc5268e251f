#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of CreateModifyHookC (hub slot BattleHookH).
class CreateModifyProviderC : public SlotProvider<HubSlot::BattleHookH> {
public:
    virtual void Modify(std::int32_t& /*value*/) {}
};

}  // namespace game
