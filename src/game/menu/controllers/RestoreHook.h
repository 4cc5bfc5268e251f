#pragma once

#include "game/data/master/OverrideHook.h"
#include "game/menu/controllers/RestoreProvider.h"

namespace game {

// The hook of hub slot PartyHookM. Without a provider it does nothing.
class RestoreHook final : public HookOf<RestoreProvider> {
public:
    void OnCharacterRestored(OwnedCharacter& character) const {
        if (Provider() != nullptr)
            Provider()->OnCharacterRestored(character);
    }
};

}  // namespace game
