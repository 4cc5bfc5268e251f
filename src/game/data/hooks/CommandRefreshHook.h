#pragma once

#include <string>

#include "game/data/hooks/CommandRefreshProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The command refresh the hub holds, asked after worn equipment swapped one of a character's commands for
// another. Without a provider it does nothing.
class CommandRefreshHook final : public SideHookOf<CommandRefreshProvider> {
public:
    std::string Name() const override { return "CommandRefreshHook"; }
    void Process(OwnedCharacter& character) const {
        if (Provider() != nullptr)
            Provider()->Process(character);
    }
};

}  // namespace game
