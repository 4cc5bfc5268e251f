#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class IdPairRecord;
class OwnedCharacter;

// The character list of the user-data store as a whole, and what each character holds beside its learning:
// storing an edited character back, clearing and refreshing the list, the available flag, the commands, the
// exchange of learn data between two characters, and the party's shared learn entries. A character "with id
// N" is found by CharacterLookup; an unknown character or command is an error line naming it, and nothing
// changes. Main thread only.
class CharacterRoster {
public:
    CharacterRoster() = delete;

    // Writes an edited character (a copy the store handed out) back: the low-HP condition of its parameters
    // is brought in line with its HP, and a copy of it replaces the first stored character with its instance
    // id (the stored character itself stays as it is). A character the list does not hold is not added (the
    // store's own StoreCharacter appends). The
    // party state is checked in every case. A reference to the replaced character no longer points into the
    // list afterwards.
    static void StoreCharacter(OwnedCharacter& character);
    // Empties the character list.
    static void ClearCharacters();
    // Refreshes what the equipment gives every character, in list order.
    static void RefreshAllCharacters();
    static void SetAvailable(std::int32_t characterId, bool available);
    // The developer's cast swap: every stored character of character record 1 to 6 takes the record 6 ids
    // above, one of 7 to 12 the record 6 ids below, keeping its current HP and MP as far as the new maxima
    // allow; other records stay. A paired id no record has leaves that character as it is, with a warning
    // naming both ids. While a battle runs nothing changes (a warning says so): its party units hold the
    // characters' parameter objects, which a new record replaces.
    static void SwapCast();

    // --- commands
    // ------------------------------------------------------------------------------------------- Appends the
    // command record to the character's commands and tells the command-change hook; a command the character
    // holds already, or one no record has, is refused (the hook hears nothing).
    static void AddCommand(std::int32_t characterId, std::int32_t commandId);
    // Takes the character's first command with the id away and tells the command-change hook; a command the
    // character does not hold is refused.
    static void RemoveCommand(std::int32_t characterId, std::int32_t commandId);

    // --- learn data
    // ----------------------------------------------------------------------------------------- The two
    // characters exchange their learn entries and their slot groups; nothing else moves (their entry item ids
    // and command entries stay).
    static void SwapLearnData(std::int32_t characterIdA, std::int32_t characterIdB);
    static void ClearSharedLearnEntries();
    // The shared learn entries become the given ones, in order.
    static void SetSharedLearnEntries(std::vector<std::shared_ptr<IdPairRecord>> entries);
};

}  // namespace game
