#pragma once

#include "game/data/master/OverrideHook.h"
#include "game/menu/controllers/CommandChangeProvider.h"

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
