#pragma once

#include <string>

#include "game/data/hooks/GameRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The field's question to the game-rule provider whether the share step applies to the party. Without a
// provider, or without an answer, it does not.
class ShareStepRule final : public SideHookOf<GameRuleProvider> {
public:
    std::string Name() const override { return "ShareStepRule"; }
    bool Ask(const GameRuleProvider::Party& party) const {
        return Provider() != nullptr && Provider()->SharesOnStep(party).value_or(false);
    }
};

}  // namespace game
