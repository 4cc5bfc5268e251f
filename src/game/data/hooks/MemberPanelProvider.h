#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of MemberPanelHook (hub slot MenuHookN).
class MemberPanelProvider : public SlotProvider<HubSlot::MenuHookN> {
public:
    virtual bool TestA(std::int32_t /*id*/) const { return false; }
    virtual bool TestB(std::int32_t /*id*/) const { return true; }
};

}  // namespace game
