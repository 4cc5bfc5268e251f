#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/CommandListProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot CommonHookD, asked by the member command menus, the action choice, the game rules
// and the battle results.
class CommandListHook final : public HookOf<CommandListProvider> {
public:
    // A new list on every call; empty without a provider.
    CommandListProvider::EntryList GetCommands(const MasterRecord* command) const {
        return Provider() != nullptr ? Provider()->GetCommands(command) : CommandListProvider::EntryList{};
    }
    bool TestId(std::int32_t id) const { return Provider() != nullptr && Provider()->TestId(id); }
};

}  // namespace game
