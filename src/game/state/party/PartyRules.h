#pragma once

#include <cstdint>

namespace game {

// The party rules over the store's item lists. Stateless: callers create one per use. So far the two spare
// tests the character restore asks before it puts a saved item back on.
class PartyRules {
public:
    // Whether the first item of the store's list A with the id has a copy that no holder mark claims (its
    // count is above its number of (character, slot) marks). False when the list has no such item.
    bool HasSpareItem(std::int32_t itemId) const;
    // Whether some item of list A with the id has a count that differs from its number of holder marks (a
    // copy is free, or more copies are worn than owned). False when the list has no such item.
    bool HasSpareItemAlt(std::int32_t itemId) const;
};

}  // namespace game
