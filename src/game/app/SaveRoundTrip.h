#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Coroutine.h"

namespace game {

// What one save-and-load-back run found.
struct SaveRoundTripResult {
    bool finished = false;
    // The save manager's result code for the write (1 written; 500 no room; other codes failures).
    int saveCode = 0;
    bool loaded = false;
    // The user data, every character, the script variables and the field location (member by member) read
    // back equal to what was saved.
    bool equal = false;
    std::string folder;
    std::int32_t characters = 0;
    // What differed, when something did.
    std::string difference;
};

// Saves the running game to a slot, clears the user data, the script variables and the field location, loads
// the slot back from its file and compares. The host ends its demo with it; it needs the start-up managers
// (the save manager, the user data and the field location with their readers installed, the script
// variables) and master data.
class SaveRoundTrip {
public:
    // Run as a coroutine of a behaviour (it yields the save manager's routines). It fills `result`, which
    // must outlive it, and ends; it never waits for ever, because the load ends on a read failure as well.
    static eng::Routine Run(std::int32_t slot, SaveRoundTripResult& result);
    // A party for a demo started from the title: the first `count` characters of master data, when the
    // user data holds none. Answers how many characters the user data holds afterwards.
    static std::int32_t EnsureParty(std::int32_t count);
};

}  // namespace game
