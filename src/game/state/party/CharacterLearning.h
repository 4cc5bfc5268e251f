#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/state/owned/OwnedCharacter.h"

namespace game {

class ContentRecord;
class IdPairRecord;
class MasterRecord;

// What a character knows of abilities: its learn entries (an ability, the ability item of kind 4 that teaches
// it, and the learn value), the entry item ids (each learned entry's item, once), the slot groups whose
// indices hold learn entries, and the command entries (the learn entries each command lists, in the player's
// order). A character "with id N" is found by CharacterLookup.
//
// An unknown character, ability, slot group or index is an error line naming it, and nothing changes (no
// operation throws for one); MasterAbility reports through the game log instead. Main thread only.
class CharacterLearning {
public:
    CharacterLearning() = delete;

    // The ability column a slot group's key is compared with.
    static constexpr int kSlotGroupColumn = 2;
    // The indices ClearAbilitySlot accepts.
    static constexpr std::int32_t kFirstSlotIndex = 1;
    static constexpr std::int32_t kLastSlotIndex = 3;
    // The orders of SortCommandEntries; any other mode keeps the given order.
    enum SortMode : std::int32_t {
        // By int column 1 of the abilities, ascending.
        kByAbilityColumn = 1,
        // In the order of the entry item ids; entries whose item is not among them are left out.
        kByEntryItems = 3,
        // By the abilities' costs, ascending or descending; equal costs by their items' order rows.
        kByCostAscending = 4,
        kByCostDescending = 5,
        // In the order of the item order table, then the entries it does not list.
        kByItemOrder = 6,
    };

    // The first ability item (kind 4) that teaches the ability; null when none (or before master data).
    static const ContentRecord* TeachingItem(std::int32_t abilityId);

    // What an ability names: its non-zero int columns 1 to 5 in column order, and for its int columns 2, 3
    // and 4 the id of the first item of kind 7 whose target id is that column's value (0 where none is).
    struct LinkedRecordIds {
        std::vector<std::int32_t> columns;
        std::array<std::int32_t, 3> linkedItems{};
    };
    // An ability id without a record throws DataNotFoundException naming it.
    static LinkedRecordIds CollectLinkedRecords(std::int32_t abilityId);

    // --- learn entries ----------------------------------------------------------------------------------
    // Teaches the character the ability: a new learn entry (value 0) with the first ability item (kind 4)
    // that teaches it, the item id in the entry item ids (once), the command entries rebuilt and the ability
    // id among the known ones. Null with an error line, and nothing changed, when there is no such character,
    // the character knows the ability already, or the ability or its item does not exist.
    static std::shared_ptr<IdPairRecord> AddLearnEntry(std::int32_t characterId, std::int32_t abilityId);
    // Forgets the ability: its entry leaves the learn entries and the list of every command the character
    // holds, and its item leaves the entry item ids (first occurrence). The slot groups are not touched.
    static void RemoveLearnEntry(std::int32_t characterId, std::int32_t abilityId);
    // Every character learns the ability of each held ability item (in the store's list) it has no learn
    // entry with that item for. Nothing while the list is empty; an id without an item record is skipped.
    static void SyncHeldAbilityItems();
    // Raises the ability's learn value to the learn-value maximum (CharacterListHook::LimitValue, 0 without
    // a provider), teaching it first when it is not learned. False, with a game-log line, when there is no
    // such character, ability or teaching item, or the value is at the maximum already.
    static bool MasterAbility(std::int32_t characterId, std::int32_t abilityId);

    // --- slot groups ------------------------------------------------------------------------------------
    // Places the ability at the index of the slot group whose key is the ability's slot-group column: the
    // ability that held the index is forgotten, the placed one learned anew. False, and nothing changed,
    // when the character, the ability, the group or the ability's teaching item is missing, or when the
    // character knows the ability already in another place.
    static bool AssignAbilityToSlot(std::int32_t characterId, std::int32_t abilityId, std::int32_t index);
    // The same at the group's first empty index; a full group takes the entry under index 0.
    static bool AssignAbilityToFreeSlot(std::int32_t characterId, std::int32_t abilityId);
    // With the clear flag, forgets the ability at the index (1 to 3) of the group with the key and empties
    // the index; without it nothing changes once the arguments are checked.
    static void ClearAbilitySlot(std::int32_t characterId, std::int32_t groupKey, std::int32_t index,
                                 bool clear);
    // Without the free-slot flag, forgets the ability (RemoveLearnEntry) and answers true. With it, clears
    // the place the ability holds in its slot group; false when it holds none there (an error line names the
    // index), or when the character or the group is missing.
    static bool UnassignAbility(std::int32_t characterId, std::int32_t abilityId, bool freeSlot);

    // --- command entries ----------------------------------------------------------------------------------
    // Stores the list as the command's entries, then orders it by the mode (SortMode; empty places always
    // go last) and answers the character's command entries. An entry's item id is its item record's id.
    // Null, with an error line, when there is no such character or no command.
    static OwnedCharacter::PairGroupTable* SortCommandEntries(std::int32_t characterId,
                                                              const MasterRecord* command,
                                                              OwnedCharacter::PairList list,
                                                              std::int32_t mode);
    // The command entries a list of learn entries would give the character under the command: the lists by
    // command, here the one command with the list's learned entries (those whose learn value reached the
    // learn-value maximum, CharacterListHook::LimitValue), in order, empty places kept. The character id and
    // the mode (1 when a list is built, 2 when a swap is previewed) change nothing yet. An empty map for no
    // command.
    static OwnedCharacter::PairGroupTable Evaluate(std::int32_t characterId, const MasterRecord* command,
                                                   const OwnedCharacter::PairList& list, std::int32_t mode);
    // The command's entries a list shows for the character: with a cached list for the command, that list
    // takes the counts of the command's query results and each new result (evaluated anew), and the list's
    // complete entries (count at CharacterListHook::LimitValue) are answered; without one, the evaluation of
    // the query results.
    static OwnedCharacter::PairList CompleteEntries(OwnedCharacter& owner, const MasterRecord* command);
};

}  // namespace game
