#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of IdTestHookB (hub slot RulesHookC).
class IdTestProviderB : public SlotProvider<HubSlot::RulesHookC> {
public:
    virtual bool Test(std::int32_t /*id*/) const { return false; }
};

}  // namespace game
