#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/PartyListRemapProvider.h"

namespace game {

// The hook of hub slot MenuHookB: the user data's member list as the rules, the list screens and the
// battle windows see it.
class PartyListRemapHook final : public HookOf<PartyListRemapProvider> {
public:
    // The provider's list, or the given one without a provider or an answer.
    std::vector<const OwnedCharacter*> Remap(const std::vector<const OwnedCharacter*>& members) const {
        if (Provider() != nullptr)
            if (std::optional<std::vector<const OwnedCharacter*>> answer = Provider()->Remap(members))
                return *std::move(answer);
        return members;
    }
};

}  // namespace game
