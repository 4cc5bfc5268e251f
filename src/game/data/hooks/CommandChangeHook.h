#pragma once

#include "game/data/hooks/CommandChangeProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot PartyHookK.
class CommandChangeHook final : public HookOf<CommandChangeProvider> {
public:
    // False without a provider.
    bool OnCommandsChanged(OwnedCharacter& character) const {
        return Provider() != nullptr && Provider()->OnCommandsChanged(character);
    }
};

}  // namespace game
