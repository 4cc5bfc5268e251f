#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of RewardValueHook (hub slot MenuHookI).
class RewardValueProvider : public SlotProvider<HubSlot::MenuHookI> {
public:
    virtual std::int32_t ValueA(std::int32_t /*id*/) const { return 0; }
    virtual std::int32_t ValueB(std::int32_t /*id*/) const { return 0; }
};

}  // namespace game
