#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class ContentRecord;
class OwnedCharacter;
class OwnedItem;

// Equipment changes of the owned characters: equipping and clearing slots, the hand rules that keep the two
// hands in agreement, the holder marks and the accessory hooks. A character "with id N" is found by
// CharacterLookup.
//
// Slots 1 and 2 are the hands, 3 and 4 the body slots, 5 and 6 the accessories. An item of sub-kind 2 (the
// slot's empty item, DataQuery::Select3) stands for nothing equipped: putting it in clears the slot, and a
// hand that holds it is free. Who holds which item is marked in the item lists ("holder marks": character
// id -> slots), in the store's list A for the operations with options.
class CharacterEquipment {
public:
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;

    CharacterEquipment() = delete;

    // Whether the item's slot record admits the slot for a character of the hand kind
    // (EquipRules::FitsSlotType); `eitherHand` admits the other hand by the primary hand's flag as well.
    static bool CanEquip(const OwnedItem& item, std::int32_t slot, std::int32_t handKind,
                         bool eitherHand = false);
    // Whether the character has the trait that lets it hold a weapon in each hand.
    static bool HasTwoWeaponTrait(const OwnedCharacter& character);
    // The item in the character's slot; null when the slot holds none.
    static const OwnedItem* InSlot(const OwnedCharacter& character, std::int32_t slot);
    // The first item of the list with the id; null when there is none.
    static std::shared_ptr<OwnedItem> FindListed(const ItemList& items, std::int32_t itemId);

    // Puts a weapon or armour item into the slot: moves the holder mark in the store's list A from the
    // previous item (the new item is marked only for an active character), tells the equipment-rule hook
    // of the item taken off and of a new item with an effect of its own, runs the accessory hooks, then,
    // when the hook asks for it for either item and no re-optimisation is running yet, re-optimises by the
    // saved setting (0: ClearAllEquipment, 1: EquipmentOptimiser::OptimizeEquipment). No bookkeeping leaves
    // the marks and skips the re-optimisation; no re-optimisation skips only that. Another item kind or a
    // failed permission test leaves an error line and answers false; a null item throws.
    static bool EquipWithOptions(OwnedCharacter& character, std::int32_t slot,
                                 std::shared_ptr<OwnedItem> item, bool noBookkeeping = false,
                                 bool noReoptimise = false);
    // EquipWithOptions, the item's conditions taken off (with bookkeeping), then the two hands made to agree
    // with the new item (the empty items come from `items`): two pieces of armour (unless the rules allow
    // them), a two-handed weapon, a paired weapon type 12 or 13 with anything but its partner, or two
    // ordinary weapons without the trait leave the other hand empty. Losing the trait counts as a change of
    // hand 1.
    static void EquipOwnedItem(OwnedCharacter& character, const ItemList& items, std::int32_t slot,
                               std::shared_ptr<OwnedItem> item, bool noBookkeeping, bool noReoptimise);
    // EquipOwnedItem for the stored character with the id and the store's item list A.
    static void EquipById(std::int32_t characterId, std::int32_t slot, std::shared_ptr<OwnedItem> item,
                          bool noBookkeeping, bool noReoptimise);
    // EquipOwnedItem with the first item of list A that has the record's id. An inactive character without
    // one equips a single copy made from the record (kind 2 or 3; other kinds do nothing), which the store
    // does not receive; an active character without one gets an error line. A null record throws.
    static void EquipItem(OwnedCharacter& character, std::int32_t slot, const ContentRecord* record,
                          bool noBookkeeping, bool noReoptimise);
    // Puts the slot's empty item from list A into the slot of the stored character with the id, with
    // bookkeeping and re-optimisation. Nothing without such a character.
    static void ClearEquipmentSlot(std::int32_t characterId, std::int32_t slot);
    // ClearEquipmentSlot for every slot the character has but the accessories (5 and 6).
    static void ClearAllEquipment(OwnedCharacter& character);
    // Puts the empty item into every slot of the character, last slot first; answers the number of slots
    // (0 without such a character).
    static std::int32_t UnequipAll(std::int32_t characterId);

    // Equips a weapon or armour item into the slot, moving the holder mark in the given list from the
    // previous item to the new one, with the equipment-rule hook and the accessory hooks; then re-optimises
    // by the saved setting when the rules ask it for the new or the previous item. A null character,
    // another item kind or a failed permission test leave an error line and change nothing; a null item
    // throws.
    static void Equip(OwnedCharacter* character, ItemList& items, std::int32_t slot,
                      std::shared_ptr<OwnedItem> item);
    // Equip, then makes the two hands agree with the new item as EquipOwnedItem does.
    static void EquipHand(OwnedCharacter* character, ItemList& items, std::int32_t slot,
                          std::shared_ptr<OwnedItem> item);
    // Puts into the other hand (2 for hand 1, else 1) its empty item from the list, with Equip or with
    // EquipWithOptions. A hand without an empty item keeps what it holds (an error line).
    static void ClearOtherHand(OwnedCharacter* character, ItemList& items, std::int32_t hand);
    static void ClearOtherHandWithOptions(OwnedCharacter& character, const ItemList& items, std::int32_t hand,
                                          bool noBookkeeping, bool noReoptimise);

    // The effect set an item's detail record names: int 20 of a weapon's (kind 2), int 15 of a kind-3
    // item's; 0 without a detail record.
    static std::int32_t TriggerIdOf(const OwnedItem& item);
    // Whether the item's effect set names an effect of the accessory-trigger kind.
    static bool IsAccessoryTriggerItem(const OwnedItem& item);
    // Tells the equipment-rule hook of every accessory (slots 5 and 6) that is a trigger item.
    static void RunAccessoryHooks(OwnedCharacter& character);
    // Answers the character; null (with an error line) for null.
    static OwnedCharacter* RunAccessoryHooksFor(OwnedCharacter* character);
    static void RunAccessoryHooksById(std::int32_t characterId);
    // 0 for slot 5, 1 for slot 6, 99 otherwise.
    static std::int32_t GetAccessoryIndex(std::int32_t slot);

    // The (character, slot) mark of the item with the id in the list: unmarking an id the list lacks logs an
    // error, marking one does nothing; a mark is held once.
    static void MarkEquipped(ItemList& items, std::int32_t itemId, std::int32_t characterId,
                             std::int32_t slot);
    static void UnmarkEquipped(ItemList& items, std::int32_t itemId, std::int32_t characterId,
                               std::int32_t slot);
};

}  // namespace game
