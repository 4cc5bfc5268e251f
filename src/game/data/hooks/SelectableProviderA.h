#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of SelectableHookA (hub slot MenuHookD).
class SelectableProviderA : public SlotProvider<HubSlot::MenuHookD> {
public:
    virtual bool IsSelectable(std::int32_t /*id*/) const { return true; }
};

}  // namespace game
