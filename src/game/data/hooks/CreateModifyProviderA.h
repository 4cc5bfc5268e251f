#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of CreateModifyHookA (hub slot SystemHookA).
class CreateModifyProviderA : public SlotProvider<HubSlot::SystemHookA> {
public:
    virtual void Modify(std::int32_t& /*value*/) {}
};

}  // namespace game
