#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

// A new-game constant that is missing or names no record: the set-up stops, naming the key and the id.
class NewGameSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills a cleared game (after UserDataManager::Clear) with the starting data of a new game, all of it from
// master data: the script variables cleared, the player at the start location, the starting items and money,
// the known jobs, the starting characters in the formation and the saved field-object states seeded. The
// constants are rows of the constant table by key (int 1 the value, int 2 a second value). Stateless; main
// thread only.
//
// A start map or start point that is missing or names no record, and a starting item or character that
// names no record, stop the set-up with a NewGameSetupError naming the key and the id (nothing of the field
// is asked for then); a starting item, job or character constant that is absent only skips its step.
class NewGameSetup {
public:
    static constexpr const char* kStartMapKey = "StartMap";
    static constexpr const char* kStartPointKey = "StartPoint";
    static constexpr const char* kStartMoneyKey = "StartMoney";
    static constexpr std::array<const char*, 5> kStartItemKeys{"StartItem1", "StartItem2", "StartItem3",
                                                               "StartItem4", "StartItem5"};
    static constexpr std::array<const char*, 6> kStartJobKeys{"StartJob1", "StartJob2", "StartJob3",
                                                              "StartJob4", "StartJob5", "StartJob6"};
    static constexpr std::array<const char*, 5> kStartCharacterKeys{
        "StartCharacter1", "StartCharacter2", "StartCharacter3", "StartCharacter4", "StartCharacter5"};
    // The option items the party can hand its members (content ids, the game's option source list); the
    // list is not saved, so a load fills it the same way.
    static constexpr std::array<const char*, 8> kOptionSourceKeys{
        "OptionSource1", "OptionSource2", "OptionSource3", "OptionSource4",
        "OptionSource5", "OptionSource6", "OptionSource7", "OptionSource8"};
    // Followed by the slot number counted from 1: the slot value of the starting formation (1 without one).
    static constexpr const char* kSlotValuePrefix = "StartSlot";
    // The player's place on the start map: the origin at the base depth of the map's fourth drawing layer,
    // facing down.
    static constexpr float kStartDepth = 249.0f;
    static constexpr std::int32_t kStartFacing = 4;
    // What the starting stock gives of each equipment entry its catalogue marks (its linked record's int 2).
    static constexpr std::int32_t kMarkedEntryCount = 5;

    NewGameSetup() = delete;

    // The whole set-up, in this order: the script variables cleared, the start location, the stock, the
    // option sources, the jobs, the party, the field-object states.
    static void ResetAll();
    // The same without the script variables and the start location.
    static void ApplyStartingData();

    static void SetUpStartLocation();
    static void SetUpStartingStock();
    // Refills the party's option source list (UserDataManager::OptionSourceIds) from the option source
    // constants in key order; an absent constant gives nothing, one that names no content record is left out
    // with an error line naming the key and the id (a load calls this too, and must not fail on it).
    static void SetUpOptionSources();
    // The same into the list given (a restore fills the store it restores).
    static void FillOptionSources(std::vector<std::int32_t>& sources);
    static void SetUpStartingJobs();
    static void SetUpStartingParty();
    // The party of the five character ids given instead of the constants (0: none).
    static void SetUpPartyWith(const std::array<std::int32_t, 5>& masterIds);
    static void SeedFieldObjectStates();
};

}  // namespace game
