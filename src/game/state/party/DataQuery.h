#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class OwnedCharacter;
class OwnedItem;

// Read-only queries that pick owned items out of a list (nearly always UserDataManager::GetItemsA). They
// change no item, list or store; every list answered is new and holds the given items themselves.
class DataQuery {
public:
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;

    DataQuery() = delete;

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
};

}  // namespace game
