#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of PartyWideHook, a hook beside the hub's slots: told the catalogue id of each entry newly
// added to the party-wide list.
class PartyWideProvider : public virtual RuleProvider {
public:
    virtual void OnEntryAdded(std::int32_t /*catalogueId*/) {}
};

}  // namespace game
