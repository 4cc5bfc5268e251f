#pragma once

#include <cstdint>

#include "game/data/hooks/CommandListProvider.h"

namespace game {

class OwnedCharacter;

// Build variant 6's learned entries of a command: the command's list kind (its int 7) chooses whose entries
// it offers and which; every list holds the complete entries that pass the kind's test, walking the stored
// characters in order and each one's entries in order, one entry per ability (the first found). The special
// member is the character whose character id is 13.
class Variant6CommandEntries final : public CommandListProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kSpecialMemberId = 13;
    // The command column holding the list kind, and the two ability columns the kinds test.
    static constexpr int kListKindColumn = 7;
    static constexpr int kAbilityKindColumn = 3;
    static constexpr int kAbilityGroupColumn = 4;
    // The command whose list is the command-23 row's whatever its list kind, and the groups two rows take.
    static constexpr std::int32_t kSharedCommand = 23;
    static constexpr std::int32_t kSpecialGroup = 604;
    static constexpr std::int32_t kSharedGroup = 625;

    std::int32_t VariantId() const override { return kVariantId; }

    // A new list; empty for no command and for a list kind the rows do not name.
    EntryList GetCommands(const MasterRecord* command) const override;
    bool TestId(std::int32_t characterId) const override { return IsSpecialMember(characterId); }

    static bool IsSpecialMember(std::int32_t characterId) { return characterId == kSpecialMemberId; }
};

}  // namespace game
