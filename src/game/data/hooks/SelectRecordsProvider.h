#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of SelectRecordsHook (hub slot RulesHookB).
class SelectRecordsProvider : public SlotProvider<HubSlot::RulesHookB> {
public:
    virtual bool TestA(std::int32_t /*id*/) const { return false; }
    virtual bool TestB(std::int32_t /*id*/) const { return false; }
};

}  // namespace game
