/*
 * Finds the learned entries a command offers, in two steps: the command's list kind, or failing
 * that its id, picks a set of stored characters, then CollectEntries filters their entries by one
 * ability column and by progress. GetCommands keeps nothing between calls, so each call walks the
 * user data again. The helpers pass raw character pointers taken from the store, which are meant
 * to live no longer than the call, while the returned list shares ownership of the entries it
 * holds.
 */
#include "game/state/party/Variant6CommandEntries.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "game/data/hooks/RecordValueRule.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

using CommandEntryCharacters = std::vector<const OwnedCharacter*>;

// The stored characters themselves (not copies: an entry the list offers is the character's own), in the
// store's order; only the active ones standing in the formation when asked.
CommandEntryCharacters StoredCharacters(bool formationOnly) {
    UserDataManager& store = UserDataManager::Instance();
    CommandEntryCharacters characters;
    for (const UserDataManager::CharacterPtr& character : store.Characters())
        if (character != nullptr &&
            (!formationOnly || (character->IsActive() && store.IsInFormation(character->GetId()))))
            characters.push_back(character.get());
    return characters;
}

bool HoldsCommand(const OwnedCharacter& character, std::int32_t commandId) {
    const OwnedCharacter::RecordList& commands = character.LinkedRecords();
    return std::any_of(commands.begin(), commands.end(), [commandId](const MasterRecord* record) {
        return record != nullptr && record->GetId() == commandId;
    });
}

// Appends the characters' complete entries that pass the test, one per ability.
void CollectEntries(const CommandEntryCharacters& characters,
                    const std::function<bool(const MasterRecord&)>& test,
                    CommandListProvider::EntryList& list) {
    const std::int32_t threshold = RecordValueRule::GetMinimumValue();
    for (const OwnedCharacter* character : characters)
        for (const std::shared_ptr<IdPairRecord>& entry : character->Pairs()) {
            // A null entry gives a null ability, and that test comes first in the condition, so
            // the entry is not dereferenced later in it.
            const MasterRecord* ability = entry != nullptr ? entry->GetFirst() : nullptr;
            if (ability == nullptr || !test(*ability) || entry->GetValue() < threshold)
                continue;
            // Duplicates are looked for after the progress test, so an incomplete entry does not
            // block a complete one: if the first character has ability 5 below the threshold and
            // the second has it complete, the second's entry is listed.
            const bool listed = std::any_of(list.begin(), list.end(), [ability](const auto& kept) {
                return kept->GetFirst()->GetId() == ability->GetId();
            });
            if (!listed)
                list.push_back(entry);
        }
}

// Both arguments are captured by value because the returned test is used after this call has
// ended.
std::function<bool(const MasterRecord&)> ColumnIs(int column, std::int32_t value) {
    return [column, value](const MasterRecord& ability) {
        return MasterRecord::IntOrZero(&ability, column) == value;
    };
}

}  // namespace

CommandListProvider::EntryList Variant6CommandEntries::GetCommands(const MasterRecord* command) const {
    EntryList list;
    if (command == nullptr)
        return list;
    const std::int32_t kind = MasterRecord::IntOrZero(command, kListKindColumn);
    const std::int32_t commandId = command->GetId();
    // Every named case returns by itself, so the command id is looked at only for a kind without a
    // case, such as 0 or 2.
    switch (kind) {
        case 1:
            CollectEntries(StoredCharacters(true), ColumnIs(kAbilityKindColumn, 1), list);
            return list;
        case 3:
        case 4:
        case 5:
        case 6: {
            // The kind is also the value wanted in the ability column, so kind 4 lists abilities
            // with 4 there. Holders may stand outside the formation.
            CommandEntryCharacters holders;
            for (const OwnedCharacter* character : StoredCharacters(false))
                if (HoldsCommand(*character, commandId))
                    holders.push_back(character);
            CollectEntries(holders, ColumnIs(kAbilityKindColumn, kind), list);
            return list;
        }
        case 7: {
            // Only the first match is used, and it need not hold the command; without one the list
            // stays empty.
            for (const OwnedCharacter* character : StoredCharacters(true))
                if (IsSpecialMember(character->GetCharacterId())) {
                    CollectEntries({character}, ColumnIs(kAbilityGroupColumn, kSpecialGroup), list);
                    break;
                }
            return list;
        }
        default:
            break;
    }
    if (commandId != kSharedCommand)
        return list;
    CommandEntryCharacters holders;
    for (const OwnedCharacter* character : StoredCharacters(false))
        if (HoldsCommand(*character, kSharedCommand))
            holders.push_back(character);
    CollectEntries(holders, ColumnIs(kAbilityGroupColumn, kSharedGroup), list);
    return list;
}

}  // namespace game
