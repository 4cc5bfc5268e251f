#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace game {

class ContentRecord;
class EffectSetRecord;
class EquipmentRecord;
class ItemEffectHandler;
class OwnedCharacter;
class OwnedItem;
class PartyDataAccess;
class Table11Record;

// The party rules: how things are given to the party and taken away (items, money, registered ids and
// party-wide entries, by catalogue record), storage, and the description text of equipment. Stateless:
// every operation is static. They read the user data through PartyDataAccess (the store) and master data;
// the catalogue record of an item is a ContentRecord (int 2 its kind, int 3 the linked detail record).
//
// Catalogue kinds: 1 an item (ItemRecord; into the second item list when the item's int 2 is 2), 2 and 3
// equipment (EquipmentRecord, Table11Record), 4 a party-wide entry, 5 money, 9 a registered id. Lists keep
// one entry per catalogue id, adding merges and caps an entry's count at the item count cap
// (ConfigManager::GetMasterConstantB), and an entry whose count falls to 0 leaves its list (storage
// entries excepted). Refusals answer false; a bad id or kind is written to the log as an error naming it and
// changes nothing. Main thread only.
class PartyRules {
public:
    PartyRules() = delete;

    // The game constant holding how many copies of one item storage takes.
    static constexpr const char* kStorageCapacityKey = "StorageCapacity";
    // The alias keys of the description text (MessageTable::GetText) and the names of the two variables
    // the line templates read.
    static constexpr const char* kLineKey = "item.parameter.line";
    static constexpr const char* kNegativeLineKey = "item.parameter.line_negative";
    static constexpr const char* kLineEndKey = "item.parameter.line_end";
    static constexpr const char* kClosingKey = "item.parameter.closing";
    static constexpr const char* kNameVariable = "parameter_name";
    static constexpr const char* kValueVariable = "parameter_value";
    // The parameter kinds a description lists, in its order.
    static constexpr std::array<std::int32_t, 14> kDescriptionKinds{10, 11, 16, 17, 12, 13, 7,
                                                                    4,  6,  5,  8,  9,  14, 15};
    // The equipment effect type whose first parameter the effect value hook turns into magic evasion.
    static constexpr std::int32_t kEffectValueType = 62;

    using ParameterValues = std::array<std::int32_t, kDescriptionKinds.size()>;

    // --- items and money ----------------------------------------------------------------------------------
    // AddItem with the catalogue record of the id; an id without a record is an error line and nothing more.
    static void AddItemById(std::int32_t catalogueId, std::int32_t count);
    // Kind 4: AddPartyWideEntry; kind 5: AddMoney (count); kind 9: AddRegisteredId; kinds 1-3: an entry of
    // min(count, cap) copies merges into the first entry of the id in its list (capped) or is appended.
    // Another kind, or an item whose detail record is missing, is an error line naming the id.
    static void AddItem(const ContentRecord* record, std::int32_t count);
    // A new owned entry of kinds 1-3 with the count (equipment gets its description); null for other kinds
    // and, with an error line naming the id, for a missing detail record.
    static std::shared_ptr<OwnedItem> CreateOwnedItem(const ContentRecord* record, std::int32_t count);
    // Money becomes min(money cap, money + amount), counted wide so that no sum wraps: a negative amount
    // lowers it, below 0 too. A gain (0 or more) also raises the running total, held within 32 bits. The
    // achievement tracker hears every amount, negative ones too.
    static void AddMoney(std::int32_t amount);
    // Money - amount; below 0 it becomes 0 with one error line.
    static void SpendMoney(std::int32_t amount);
    // PartyWideEntries::Add (which raises for a bad id), then every character learns what the party-wide
    // entries give.
    static void AddPartyWideEntry(std::int32_t catalogueId);
    static void AddRegisteredId(std::int32_t catalogueId);
    static void RemoveRegisteredId(std::int32_t catalogueId);
    // RemoveItemByKind with the record's kind and linked id; an id without a record is an error line.
    static void RemoveItemById(std::int32_t catalogueId, std::int32_t count);
    // Kind 9: the registered id of the first kind-9 catalogue record with the linked id goes. Other kinds:
    // the first entry of that kind and linked id, in the item list, else the second item list, loses `count`
    // copies and leaves its list at 0 or below; none is an error line naming the linked id.
    static void RemoveItemByKind(std::int32_t kind, std::int32_t linkedId, std::int32_t count);
    // The item list holds the id with at least one copy.
    static bool HasItem(std::int32_t catalogueId);
    // Moves `count` copies from the item list into storage, whose entries hold at most the storage
    // capacity. False (nothing moved) for id 0, a negative count, fewer copies owned, or a storage entry that
    // would pass the capacity; a storage entry made for the id stays, with 0 copies, even then.
    static bool StoreItem(std::int32_t catalogueId, std::int32_t count);
    // Moves up to `count` copies out of storage, as many as fit under the item count cap beside those the
    // party owns; the rest stay stored and a storage entry keeps its place at 0. False (nothing moved) for
    // id 0, a negative count, fewer copies stored, or no room under the cap.
    static bool RetrieveItem(std::int32_t catalogueId, std::int32_t count);
    // Empties the item lists and the tracked ids, money and the running total; storage and the registered
    // ids stay.
    static void ClearInventory();
    static void SetTrackedIds(std::span<const std::int32_t> ids);

    // --- equipment holders --------------------------------------------------------------------------------
    // Whether the first item of the item list with the id has a copy no holder mark claims. False when the
    // list has no such item.
    static bool HasSpareItem(std::int32_t itemId);
    // Whether some item of the item list with the id has a count that differs from its number of holder marks
    // (a copy is free, or more copies are worn than owned). False when the list has no such item.
    static bool HasSpareItemAlt(std::int32_t itemId);

    // --- item use outside battle
    // ----------------------------------------------------------------------------- An item's use is its
    // effect set (the item record's int 21): up to three effects, each an effect kind (whose int 1 is the
    // handler kind) and three parameters. The first effect's kind chooses the path: 47 teaches an ability
    // (parameter A the character record that may learn it, 0 every member; B the ability), 28 is always
    // usable, others go through effect handlers (ItemUseSeams).
    static constexpr std::int32_t kLearnType = 47;
    static constexpr std::int32_t kAlwaysUsableType = 28;
    // The handler kind that restores a parameter, and the item record column holding the consumption mark of
    // a learning use (100: a copy is consumed).
    static constexpr std::int32_t kRestoringHandler = 1;
    static constexpr int kConsumeMarkColumn = 7;
    static constexpr std::int32_t kConsumeMark = 100;

    using HandlerList = std::vector<std::unique_ptr<ItemEffectHandler>>;

    // Whether the entry may be chosen at all: no entry, an item without effect set, a blocked item (its id in
    // the registered-id list) or one whose effect set is missing is not; a learning item only while a party
    // member of its character may learn it and the first such character does not know it yet.
    static bool IsUsableInField(const OwnedItem* entry);
    // Whether a learning item (effect kind 47) would teach the live character something: it does not know
    // the item's ability yet. False for any other item.
    static bool CanLearnFrom(std::int32_t itemId, std::int32_t characterId);
    // Whether using the owned item on the character would do something: not for a missing effect set or a
    // missing character, a learning item when the usability hook says so (IsUsableByHook), any other item
    // when one of its handlers would change the character.
    static bool IsUsableOn(std::int32_t itemId, std::int32_t characterId);
    // The usability hook's answer for a learning item and a character (PartyValueHook, hub slot PartyHookF):
    // no without a provider.
    static bool IsUsableByHook(std::int32_t itemId, std::int32_t characterId);
    static bool IsEffectApplicable(OwnedCharacter& character, const OwnedItem& entry,
                                   const EffectSetRecord& set);
    // One handler per effect of the set whose kind has a handler kind, in effect order, made at the level
    // (2 for an enhanced use). None for a set that does not exist or while no factory is installed.
    static HandlerList GetEffectHandlers(std::int32_t setId, std::int32_t level = 1);
    // Applies every handler to the first character, then to the second and so on, and consumes one copy.
    // Nothing is used or consumed for an item not owned, an id that names no character (an error line naming
    // it), a missing effect set or an item without handlers; answers whether the item was used.
    static bool UseItem(std::int32_t itemId, std::span<const std::int32_t> characterIds);
    // A learning use: the ability to the first character of the item's character record (every party member
    // for 0), its name into the message variable "item", and one copy consumed when the item record's
    // column 7 is 100. The callback hears whether anything was learned; no learner, an item not owned or one
    // without its effect set answer false and consume nothing.
    static void UseLearnItem(std::int32_t itemId, const std::function<void(bool)>& callback);

    // --- a character's equipment and the item list --------------------------------------------------------
    // One copy of each piece the character with the instance id wears goes back into the item list
    // (AddItemById), or is taken out of it (RemoveItemById); the slot's empty item (sub-kind 2) never moves.
    // ArgumentException naming the id when no stored character has it.
    static void ReturnEquipment(std::int32_t characterId);
    static void TakeEquipment(std::int32_t characterId);
    // One copy of the piece in the slot taken out of the item list; nothing for an empty slot or the slot's
    // empty item. ArgumentException naming the id when no stored character has it.
    static void TakeEquipmentAt(std::int32_t characterId, std::int32_t slot);

    // --- holder marks of the item list
    // ---------------------------------------------------------------------- The store's item list keeps the
    // marks (one map per item id); the forms ending in In work on a list of owned items the caller holds
    // (CharacterEquipment::MarkEquipped / UnmarkEquipped). The slot added to the character's marks of the
    // first entry with the id (a mark is held once); nothing when the list has no such entry.
    static void MarkHolder(std::int32_t itemId, std::int32_t characterId, std::int32_t slot);
    static void MarkHolderIn(std::vector<std::shared_ptr<OwnedItem>>& items, std::int32_t itemId,
                             std::int32_t characterId, std::int32_t slot);
    // The slot taken out of the character's marks (its key stays, possibly empty); an id the list lacks is
    // an error line naming it and changes nothing.
    static void UnmarkHolder(std::int32_t itemId, std::int32_t characterId, std::int32_t slot);
    static void UnmarkHolderIn(std::vector<std::shared_ptr<OwnedItem>>& items, std::int32_t itemId,
                               std::int32_t characterId, std::int32_t slot);
    // The slot added to the entry's own marks under the character; nothing for a null entry.
    static void AddToHolderMap(OwnedItem* entry, std::int32_t characterId, std::int32_t slot);
    // Every mark of the store's item list dropped, then every occupied slot of every active character
    // marked again: after a restore the marks are what the equipment says.
    static void RebuildAllHolderMaps();
    // The marks of the given entries rebuilt from the characters' occupied slots (each holder goes to the
    // first entry with the item's id); the list is replaced by copies of its entries carrying the new marks.
    static void RebuildHolderMaps(std::vector<std::shared_ptr<OwnedItem>>& items,
                                  const std::vector<std::shared_ptr<OwnedCharacter>>& characters);

    // --- the item order
    // -------------------------------------------------------------------------------------- The item list in
    // a sort order. Mode 6: a new list, the items the item order table names first (in table order, each
    // once), then the others in their current order; the store is left as it is. Any other mode sorts the
    // store's item list itself by one of three group orders (4: kind 3 first, 5: kind 2 first, else: the
    // field items first) and answers it; within a group the ids the order table lists under row ids above
    // 1000 keep their listed order, other pairs go by int 1 of their detail record (a rule that can run in a
    // circle: the sort still places every item once and ends). Each sorted item that is not a slot's empty
    // item is one log line.
    static std::vector<std::shared_ptr<OwnedItem>> SortItems(std::int32_t mode);
    // The group of an item under a group order (0 A, 1 B, 2 C); a smaller group comes first.
    static std::int32_t SortGroup(const OwnedItem& item, std::int32_t order);
    static constexpr std::int32_t kOrderTableMode = 6;
    // Rows of the item order table above this id rank items within a sort group.
    static constexpr std::int32_t kGroupRankRowId = 1000;

    // --- the party state -----------------------------------------------------------------------------------
    // Re-checks the party state after a character was stored back, after the event party commands and after
    // a battle's write-back. No rule asks anything of it yet, so it changes nothing and answers nothing.
    static void CheckPartyState() {}
    // The check run before the field menu opens for an id. No rule of the game asks anything of it yet, so
    // it reads nothing and changes nothing.
    static void PrepareMenuCheck() {}
    // The two member rules a game-start choice runs with a member id and the value chosen. No rule of the
    // game asks anything of them yet, so they change nothing; the first refuses id 0 at once, and otherwise
    // each answers that it ran.
    static bool ApplyToMember1(std::int32_t memberId, std::int32_t /*value*/) { return memberId != 0; }
    static bool ApplyToMember2(std::int32_t /*memberId*/, std::int32_t /*value*/) { return true; }

    // --- description text
    // ----------------------------------------------------------------------------------- The fourteen lines
    // of the values (in kDescriptionKinds order) joined, trimmed, with the closing text.
    static std::string BuildParameterText(const ParameterValues& values, std::int32_t catalogueId);
    // One line: shown for a value not 0 when the parameter display table has a row of the kind (any mode
    // 1-3), for 0 when it has a mode-2 or mode-3 row and the item display rules allow zeros for the id. The
    // name and the absolute value go into the two variables, then the line template (the negative one below
    // 0) and the line end. The empty text when not shown. Templates missing from the tables read as empty.
    static std::string BuildParameterLine(std::int32_t parameterKind, std::int32_t value,
                                          std::int32_t catalogueId);
    // The values a kind-2 or kind-3 piece of equipment gives, in kDescriptionKinds order.
    static ParameterValues ValuesOf(const EquipmentRecord& record);
    static ParameterValues ValuesOf(const Table11Record& record);
    // The text of a kind-2 or kind-3 entry; empty for other kinds, an entry without its detail record, or
    // while the message tables do not exist.
    static std::string BuildEntryDescription(const OwnedItem& entry);
    static void RefreshDescription(OwnedItem& entry);
    // The store keeps no texts (its items are rebuilt from their records), so the entries refreshed are the
    // caller's: those of kind 2 whose equipment record the equipment bonus hook lists get new texts. Nothing
    // while the hook lists none.
    static void RefreshDescriptions(std::span<const std::shared_ptr<OwnedItem>> entries);

private:
    static PartyDataAccess& Access();
    static void ConsumeOne(std::int32_t itemId);
};

}  // namespace game
