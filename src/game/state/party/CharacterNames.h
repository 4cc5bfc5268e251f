#pragma once

#include <cstdint>
#include <string>

namespace game {

// The characters' given names and the message variables that show them.
class CharacterNames {
public:
    CharacterNames() = delete;

    // Stores the given name and publishes it; error log without such a character.
    static void SetByQuery(std::int32_t characterId, const std::string& name);
    // Sets the name variable of the character record (its first row in the name-variable table) to the
    // given name of the first character of that record and tells the rules. Nothing unless master data,
    // the message tables, the row and the character all exist.
    static void PublishNameVariable(std::int32_t characterRecordId);
    // Every name variable to its default text, then those of the characters held to their given names.
    // Nothing while master data or the message tables do not exist.
    static void RefreshNameVariables();
};

}  // namespace game
