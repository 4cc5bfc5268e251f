#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of CursorValueHook (hub slot MenuHookO).
class CursorValueProvider : public SlotProvider<HubSlot::MenuHookO> {
public:
    virtual std::int32_t AdjustId(std::int32_t id) const { return id; }
    virtual bool TestA(std::int32_t /*value*/) const { return true; }
    virtual bool TestB(std::int32_t /*value*/) const { return false; }
};

}  // namespace game
