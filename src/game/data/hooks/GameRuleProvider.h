#pragma once

#include <memory>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of EncounterPartyRule, a hook beside the hub's slots: the game's rule of whether a party may
// meet random encounters on the field. A provider that does not say otherwise lets every party meet them.
class GameRuleProvider : public virtual RuleProvider {
public:
    using Party = std::vector<std::shared_ptr<OwnedCharacter>>;

    virtual bool MayMeetEncounters(const Party& /*party*/) const { return true; }
};

}  // namespace game
