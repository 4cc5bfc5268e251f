#pragma once

#include <string>

#include "game/data/hooks/GameRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The field's question to the game-rule provider whether the party may meet random encounters. Without a
// provider the answer is no: a game without its rules has no random encounters.
class EncounterPartyRule final : public SideHookOf<GameRuleProvider> {
public:
    std::string Name() const override { return "EncounterPartyRule"; }
    bool Ask(const GameRuleProvider::Party& party) const {
        return Provider() != nullptr && Provider()->MayMeetEncounters(party);
    }
};

}  // namespace game
