#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class IdPairRecord;
class MasterRecord;

// Provider base of CommandListHook (hub slot CommonHookD): the learned entries a command offers, and whether
// a character (by its character id) is the member whose commands offer them.
class CommandListProvider : public SlotProvider<HubSlot::CommonHookD> {
public:
    using EntryList = std::vector<std::shared_ptr<IdPairRecord>>;

    virtual EntryList GetCommands(const MasterRecord* /*command*/) const { return {}; }
    virtual bool TestId(std::int32_t /*id*/) const { return false; }
};

}  // namespace game
