#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace game {

class NameEntryWindow;
class OwnedCharacter;

// Where a character of the adventurers' hall stands, for the hall's stage lists: not owned, owned but not
// joined, joined in reserve (no place of the active formation) or joined at a place with its row.
struct HallStanding {
    const OwnedCharacter* character = nullptr;
    bool joined = false;
    std::optional<std::int32_t> place;
    std::int32_t row = 0;
};

// The standing of the character with that number (none when nobody owns it).
HallStanding HallStandingOf(std::int32_t number);
bool HallPlaced(std::int32_t number);
bool HallInReserve(std::int32_t number);
bool HallGone(std::int32_t number);
// The character instance id of the owned character with that number (0 when nobody owns it).
std::int32_t HallInstanceOf(std::int32_t number);
std::int32_t HallLevel(const OwnedCharacter& character);

// One character's standing for a stage line: "Tessa the Spearwoman (15) at place 0, row 2, level 3, 40/40
// HP"; `brief` leaves out the row and the HP ("Brisk the Scout (8) at place 0, level 3").
std::string HallStandingText(std::int32_t number, bool brief = false);
// The standings of the characters, in their order, each as above, parted by "; ".
std::string HallStandingsText(std::initializer_list<std::int32_t> numbers, bool brief = false);

// The rename flow's name entry while it is open on its entry state with the text input waiting for the
// player, for the stage lists whose events write names; null otherwise.
const NameEntryWindow* OpenNameEntry();

}  // namespace game
