#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/state/field/FieldLocationState.h"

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
    // What a save holds of the running game and a load must give back: the user data, every character, the
    // script variables and the field location.
    struct Snapshot {
        std::string userData;
        std::vector<std::string> characters;
        std::string variables;
        FieldLocationState location;

        // The running game as it stands; the user data's play time reads as `playTime` (a running game counts
        // it on every frame, so two moments compare with it set alike).
        static Snapshot Take(double playTime);
        // The first of the four parts in which the running game differs from this snapshot ("the user data",
        // "character 2", "the script variables", "the field location: ..."), or empty. The running game's
        // play time reads as `playTime`.
        std::string DifferenceFromGame(double playTime) const;
    };
    // The user data's text with the play time read as `playTime`.
    static std::string UserDataText(double playTime);

    // Run as a coroutine of a behaviour (it yields the save manager's routines). It fills `result`, which
    // must outlive it, and ends; it never waits for ever, because the load ends on a read failure as well.
    static eng::Routine Run(std::int32_t slot, SaveRoundTripResult& result);
    // A party for a demo started from the title: the first `count` characters of master data, when the
    // user data holds none. Answers how many characters the user data holds afterwards.
    static std::int32_t EnsureParty(std::int32_t count);
};

}  // namespace game
