#pragma once

#include "game/data/hooks/CharacterLearnProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot PartyHookL. Without a provider it does nothing.
class CharacterLearnHook final : public HookOf<CharacterLearnProvider> {
public:
    void OnLearnEntriesBuilt(OwnedCharacter& character) const {
        if (Provider() != nullptr)
            Provider()->OnLearnEntriesBuilt(character);
    }
};

}  // namespace game
