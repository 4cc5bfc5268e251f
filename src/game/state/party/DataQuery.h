#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/master/TableRecords.h"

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

    // The achievement checks run after a warp and after an object event: every achievement the tracker
    // holds as reached is unlocked through the platform; answers how many were sent (0 without a tracker
    // or a running platform). StoreAchievements commits the platform's statistics; false when it cannot.
    static std::int32_t CheckAchievements();
    static bool StoreAchievements();

    // The empty item of a slot, the item that stands for "nothing equipped" there: the first item, in
    // item-kind order (items without an item record first, list order among equal kinds), that is held, has
    // a slot record that GameRules::CanEquip accepts for (slot, hand kind, either hand) and is of sub-kind 2.
    // Null when there is none.
    static std::shared_ptr<OwnedItem> Select3(const ItemList& items, std::int32_t slot, std::int32_t handKind,
                                              bool eitherHand);
    // The equipment the character could put into the slot, best first: items with a copy not held by
    // anyone, whose slot record admits the slot for the character's hands, that are no empty item, and whose
    // job permissions admit the character's job (or the equipment-rule hook lets the character use them
    // anyway). Ordered by price, highest first; equal prices keep list order.
    static ItemList FindByKind(const ItemList& items, std::int32_t slot, const OwnedCharacter& character);

    // The items of the list a character can use with an item command in battle: those of item kind 1 the
    // party still holds (count above 0), in list order. The command and the character choose nothing yet.
    static ItemList FindUsableItems(const OwnedCharacter& character, const MasterRecord* command,
                                    const ItemList& items);

    // The candidates (a character's learn entries) that the record reaches through the link table, in link
    // row order and then candidate order, once per matching row. Each link row whose int 1 is the record's
    // int 7 adds: while the variant matches through group records (ConfigManager::GetRuleFlag21), the
    // candidates whose ability's int 4 is the group record's int 1 (nothing for a missing group record);
    // otherwise those whose ability's int 4 is the row's int 2 (any kind without `byKind`) and whose
    // ability's int 2 is at most the record's int 1. A candidate without an ability never matches. The
    // result-filter hook then has its say. A null record gives an empty list at once.
    static EntryList Query(const MasterRecord* record, const EntryList& candidates, bool byKind);
};

}  // namespace game
