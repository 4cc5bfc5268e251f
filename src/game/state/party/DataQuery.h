#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/data/master/EnemyListEntry.h"
#include "game/data/master/TableRecords.h"
#include "game/state/party/ItemView.h"

namespace game {

class IdPairRecord;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;

// Read-only queries that pick owned items out of a list (nearly always UserDataManager::GetItemsA). They
// change no item, list or store; every list answered is new and holds the given items themselves.
class DataQuery {
public:
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;
    using EntryList = std::vector<std::shared_ptr<IdPairRecord>>;
    // The link table: int 1 the link key a record offers (its int 7), int 2 the group id (by group) or the
    // kind a candidate's ability must have (int 4).
    using LinkRecord = Table80Record;
    // The group table: int 1 the kind a candidate's ability must have.
    using GroupRecord = Table34Record;

    DataQuery() = delete;

    // The empty item of a slot, the item that stands for "nothing equipped" there: the first item, in
    // item-kind order (items without an item record first, list order among equal kinds), that is held, has
    // a slot record that EquipRules::FitsSlotType accepts for (slot, hand kind, either hand) and is of
    // sub-kind 2. Null when there is none.
    static std::shared_ptr<OwnedItem> Select3(const ItemList& items, std::int32_t slot, std::int32_t handKind,
                                              bool eitherHand);
    // The equipment the character could put into the slot, best first: items with a copy not held by
    // anyone, whose slot record admits the slot for the character's hands, that are no empty item, and whose
    // job permissions admit the character's job (or the equipment-rule hook lets the character use them
    // anyway). Ordered by price, highest first; equal prices keep list order.
    static ItemList FindByKind(const ItemList& items, std::int32_t slot, const OwnedCharacter& character);

    // The items the actor may pick for the command, as a view walked afresh each time. A command that names
    // no ability (its int 8 is 0) first keeps the items the item-offer rule lets the actor pick
    // (EquipRuleHook::MayOfferItem: all of them without a provider) that have a copy no one holds; then
    // FilterForCommandTarget decides. The view refers to the actor: walk it while the actor lives.
    // NullReferenceException for a null command.
    static ItemView SelectForCommand(const OwnedCharacter& actor, const MasterRecord* command,
                                     const ItemList& items);
    // The items the command's item filter accepts, as a view. The ability the command's int 8 names gives
    // the selection code (its int 4); every code keeps items still owned (count not 0) with a copy no one
    // holds that are no empty item (state 2), and then:
    //   no ability: no use flag 16, no int 14 of 1 in the use record, no use flag 17, and the flag set;
    //   20 or 609: the command flag (use int 14, or a weapon's int 15, is 1);
    //   25 and 506: use flag 16;  505: use flag 15;  623: use flag 17;
    //   any other: no use flag 16 and the flag set.
    // A use flag n is int n of a kind-1 item's use record being 1 (false without one). NullReferenceException
    // for a null command.
    static ItemView FilterForCommandTarget(const MasterRecord* command, const ItemList& items);
    // Views of the items of one item kind (int 2 of the item record; 0 without one).
    static ItemView WithItemKind(const ItemList& items, std::int32_t kind);
    static ItemView WithItemKind2(const ItemList& items) { return WithItemKind(items, 2); }
    static ItemView WithItemKind3(const ItemList& items) { return WithItemKind(items, 3); }
    // Views without, or only with, the items whose use record has int 2 = 2 (the second item list's).
    static ItemView ExcludeSecondListItems(const ItemList& items);
    static ItemView OnlySecondListItems(const ItemList& items);
    // The items, second-list items left out, whose effect set (int 21 of the use record; items without one
    // are skipped) has int 1 = 47: the items that teach an ability (the set's int 3). DataNotFoundException
    // naming the item and the effect set when the set is missing; no list is built then.
    static ItemList ListTeachingItems(const ItemList& items);
    // ListTeachingItems less the items whose taught ability the character has a learn entry of.
    static ItemList ListTeachingItemsNotKnown(const ItemList& items, const OwnedCharacter& character);
    // The number of items whose value (their mark) is the given one.
    static std::int32_t CountWithValue(const ItemList& items, std::int32_t value);

    // The candidates (a character's learn entries) that the record reaches through the link table, in link
    // row order and then candidate order, once per matching row. Each link row whose int 1 is the record's
    // int 7 adds: while the variant matches through group records (ConfigManager::GetRuleFlag21), the
    // candidates whose ability's int 4 is the group record's int 1 (nothing for a missing group record);
    // otherwise those whose ability's int 4 is the row's int 2 (any kind without `byKind`) and whose
    // ability's int 2 is at most the record's int 1. A candidate without an ability never matches. The
    // result-filter hook then has its say. A null record gives an empty list at once.
    static EntryList Query(const MasterRecord* record, const EntryList& candidates, bool byKind);
    // The learn entries of the available character with the id that no slot table of the character holds,
    // in learn-entry order, each once. An entry is held when some slot holds an entry of the same ability
    // (by id); an empty slot counts as holding the entries without an ability. Empty for an id no available
    // character has.
    static EntryList GetUnlinkedEntries(std::int32_t characterId);
    // The enemy list: one entry per group of the list's group rows (EnemyListGroupRecord, grouped by int 1,
    // keys ascending; the key is the entry's number), each row giving its entry record (int 2) and that
    // record's enemy. A row whose entry record or enemy is missing is skipped, and a group left without rows
    // gives no entry. The first enemy's name message names the entry; it is known when the installation's
    // progress counts it (the counters of SystemDataStore's record, by enemy id), and the first entry
    // record's condition (int 3) holds when it is 0 or that progress flag is set.
    static std::vector<EnemyListEntry> BuildEnemyList(const std::map<std::int32_t, std::int32_t>& counters,
                                                      const std::vector<bool>& flags);

private:
    // FilterForCommandTarget's filters after the view's own.
    static ItemView CommandTargetFilters(const MasterRecord& command, ItemView items);
};

}  // namespace game
