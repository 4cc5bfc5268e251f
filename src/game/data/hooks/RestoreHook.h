#pragma once

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/RestoreProvider.h"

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
