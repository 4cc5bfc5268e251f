#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class BattleUnit;
class FormationEntry;
class OwnedCharacter;

// The battle's view of the party: the party's characters and its formation entries, both as the user data
// lists them.
class PartyView {
public:
    using Characters = std::vector<std::shared_ptr<OwnedCharacter>>;
    using Entries = std::vector<std::shared_ptr<FormationEntry>>;

    // Either list may be none.
    PartyView(std::shared_ptr<const Characters> characters, std::shared_ptr<const Entries> entries)
        : characters_(std::move(characters)), entries_(std::move(entries)) {}

    // 0 without a list.
    std::int32_t CharacterCount() const;
    // IndexOutOfRangeException naming the index outside the list (or without one).
    const std::shared_ptr<OwnedCharacter>& GetCharacterAt(std::int32_t index) const;
    // The first character the unit fights as; null when none is, and for no unit.
    OwnedCharacter* FindCharacter(const BattleUnit* unit) const;
    // The first formation entry that places the character with that instance id; null when none does.
    FormationEntry* FindEntry(std::int32_t characterId) const;

private:
    std::shared_ptr<const Characters> characters_;
    std::shared_ptr<const Entries> entries_;
};

}  // namespace game
