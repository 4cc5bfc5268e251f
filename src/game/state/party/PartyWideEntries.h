#pragma once

#include <cstdint>

namespace game {

// The party-wide entry list of the user data: catalogue ids of kind 4, whose learn entry every character
// gets. Validated like the lists of UserDataRules. Stateless; main thread only.
class PartyWideEntries {
public:
    PartyWideEntries() = delete;

    // Adds the id once and tells the service hub's party-wide hook; an id already listed changes nothing and
    // is not told again. InvalidOperationException without master data; ArgumentException for an id without
    // a catalogue record or of another kind.
    static void Add(std::int32_t catalogueId);
    // Raises as Add, and KeyNotFoundException for an id not in the list; true when removed.
    static bool Remove(std::int32_t catalogueId);
};

}  // namespace game
