#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class CharacterRecord;
class OwnedCharacter;

// Builds the owned characters of the user-data store from their records or their saves (what they learn
// later is CharacterLearning's). A character "with id N" is found by CharacterLookup.
class CharacterCreation {
public:
    CharacterCreation() = delete;

    // --- creation and restore ---------------------------------------------------------------------------
    // Appends a new character built from the record; an empty name takes the record's default name text.
    // A null record logs an error and changes nothing.
    static void CreateFromMaster(const CharacterRecord* record, const std::string& name);
    // Rebuilds a saved character, repairs its granted commands and equipment against the current data and
    // inventory, and appends it to the store. An unreadable text or unknown character id logs an error.
    static void RestoreFromJson(const std::string& text, bool saveFlag);
    // The two halves of that restore, for a load that reads everything before it changes anything. ReadSaved
    // builds the character from its text without touching the store (an inner entry that does not read is
    // left out with an error line); a text that gives no character, or a character id without a character
    // record, is an ArgumentException.
    static std::shared_ptr<OwnedCharacter> ReadSaved(const std::string& text);
    // Repairs a character ReadSaved built against the store and appends it.
    static void RestoreSaved(std::shared_ptr<OwnedCharacter> character, bool saveFlag);

private:
    // Puts a restored character's saved equipment back on through CharacterEquipment::EquipItem, so the
    // store marks who holds what again (characters restored earlier hold their copies already). A saved item
    // without a free copy gives way to the slot's empty item for an active character; with the save flag, an
    // item the party does not own or whose copies the marks claim exactly gives way for any character. A
    // slot without an item to wear stays empty, with an error line.
    static void RestoreEquipment(OwnedCharacter& character, bool saveFlag);
};

}  // namespace game
