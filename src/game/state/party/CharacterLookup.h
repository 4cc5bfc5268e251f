#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class OwnedCharacter;

// Finds the stored characters the party operations work on. A character "with id N" is the first stored
// character whose instance id is N. Operations work on the stored objects; queries of the store hand out
// copies, which come back through UserDataManager::StoreCharacter.
class CharacterLookup {
public:
    CharacterLookup() = delete;

    // The first stored character with the instance id; null when none.
    static OwnedCharacter* Find(std::int32_t characterId);
    // Find, with an error line "No character has the id N; <consequence>" when there is none.
    static OwnedCharacter* FindOrReport(std::int32_t characterId, std::string_view consequence);
};

}  // namespace game
