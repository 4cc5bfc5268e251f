#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of IdTestHookC (hub slot MenuHookL).
class IdTestProviderC : public SlotProvider<HubSlot::MenuHookL> {
public:
    virtual bool Test(std::int32_t /*id*/) const { return false; }
};

}  // namespace game
