#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of IdTestHookA (hub slot MenuHookK).
class IdTestProviderA : public SlotProvider<HubSlot::MenuHookK> {
public:
    virtual bool Test(std::int32_t /*id*/) const { return false; }
};

}  // namespace game
