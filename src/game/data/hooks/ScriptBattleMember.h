#pragma once

#include <cstdint>
#include <memory>

namespace game {

class FormationEntry;
class OwnedCharacter;

// One party member a script battle hands its battle provider: the character, its place in the active
// formation and that place's entry.
struct ScriptBattleMember {
    std::shared_ptr<OwnedCharacter> character;
    std::int32_t position = 0;
    std::shared_ptr<FormationEntry> entry;
};

}  // namespace game
