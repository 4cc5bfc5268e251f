#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of CreateModifyHookB (hub slot SystemHookB).
class CreateModifyProviderB : public SlotProvider<HubSlot::SystemHookB> {
public:
    virtual void Modify(std::int32_t& /*value*/) {}
};

}  // namespace game
