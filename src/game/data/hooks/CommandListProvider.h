#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class CommandRecord;
class MasterRecord;

// Provider base of CommandListHook (hub slot CommonHookD): the battle commands a record offers.
class CommandListProvider : public SlotProvider<HubSlot::CommonHookD> {
public:
    virtual std::vector<const CommandRecord*> GetCommands(const MasterRecord* /*record*/) const { return {}; }
    virtual bool TestId(std::int32_t /*id*/) const { return false; }
};

}  // namespace game
