/*
 * Changes what a character wears while keeping the slot table, the holder marks on the items and
 * the equipment-rule hook in step. EquipWithOptions writes marks to the store's list and Equip to
 * the list its caller passes; EquipOwnedItem and EquipHand build on them and empty the other hand
 * when the two hands do not agree. Clearing a slot is itself an equip, of the slot's empty item,
 * so it passes the same checks and hooks. A change may end in a re-optimisation, whose clearing
 * form comes back through these methods, and ReoptimiseGuard keeps that from starting another.
 */
#include "game/state/party/CharacterEquipment.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/data/hooks/EquipRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/WeaponPairHook.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/DataQuery.h"
#include "game/state/party/EquipmentOptimiser.h"
#include "game/state/party/EquipmentTests.h"
#include "game/state/party/ReoptimiseGuard.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

using Tests = EquipmentTests;

// The effect code that marks an item whose effect fires while it is worn as an accessory.
constexpr std::int32_t kAccessoryTriggerCode = 61;
// The effect-set column of a weapon and of a piece of armour.
constexpr int kWeaponEffectColumn = 20;
constexpr int kArmourEffectColumn = 15;
// The saved setting's answers to a change that asks for re-optimisation.
constexpr std::int32_t kReoptimiseByClearing = 0;
constexpr std::int32_t kReoptimiseByOptimising = 1;

const EquipRuleHook* RuleHook() {
    return ServiceHub::Instance().Hook<EquipRuleHook>();
}

// Without a WeaponPairHook the answer is false for every item, and the hand rules then judge
// paired weapon types by their partners alone. A null item is passed to the hook as a null detail.
bool PairsWithOtherWeapons(const OwnedItem* item) {
    const WeaponPairHook* hook = ServiceHub::Instance().Hook<WeaponPairHook>();
    return hook != nullptr &&
           hook->PairsWithOtherWeapons(item != nullptr ? item->GetKindTwoDetail() : nullptr);
}

// The effect set an equipped item triggers; 0 without one.
bool HasBothHands(const OwnedCharacter& character) {
    // Asks whether both hands have an entry in the table, not whether they hold a real item: a
    // hand with its empty item counts. The hand rules compare one hand with the other, so a
    // character with an entry for slot 1 alone is left as it is.
    return character.Equipment().contains(1) && character.Equipment().contains(2);
}

// The checks before an item goes into a slot: the item kind and the permission. False (with an error line)
// when the item may not go in.
bool MayEquip(const OwnedCharacter& character, const OwnedItem& item, std::int32_t slot) {
    // The kind has to be settled before any effect is read, because TriggerIdOf tells kind 2 from
    // the rest and nothing more.
    if (item.GetKind() != 2 && item.GetKind() != 3) {
        eng::Debug::LogError(
            fmt::format("Item {} of kind {} cannot be equipped", item.GetId(), item.GetKind()));
        return false;
    }
    // The answer depends on the character's state at the moment of the call: the same item and
    // slot may be refused while the trait is missing and accepted once it is there.
    if (!CharacterEquipment::CanEquip(item, slot, character.GetClassKind(),
                                      CharacterEquipment::HasTwoWeaponTrait(character))) {
        eng::Debug::LogError(fmt::format("Character {} may not equip item {} in slot {}", character.GetId(),
                                         item.GetId(), slot));
        return false;
    }
    return true;
}

void MarkStored(std::int32_t itemId, std::int32_t characterId, std::int32_t slot) {
    UserDataManager::Instance().StoredItemsA().Mark(itemId, characterId, slot);
}

void UnmarkStored(std::int32_t itemId, std::int32_t characterId, std::int32_t slot) {
    // A failed unmark is reported and nothing else; the caller goes on, so the slot still receives
    // its new item.
    if (!UserDataManager::Instance().StoredItemsA().Unmark(itemId, characterId, slot))
        eng::Debug::LogError(fmt::format("Item {} is not in the item list; its holder mark stays", itemId));
}

// The re-optimisation that follows a change when the rules ask for it for the new or the old item (0 when
// the slot held none), by the saved setting. A change made while one runs starts no other: the
// optimisation may choose the very item the rules ask for, which would recurse without end.
void ReoptimiseAfterChange(OwnedCharacter& character, std::int32_t itemId, std::int32_t previousId) {
    const EquipRuleHook* hook = RuleHook();
    if (ReoptimiseGuard::IsActive() || hook == nullptr)
        return;
    // A yes for either item is enough. When item 900 replaces item 450, a rule that names 450
    // alone still starts the re-optimisation, which is how taking an item off can cause one.
    if (!hook->ShouldReoptimise(itemId) && !hook->ShouldReoptimise(previousId))
        return;
    // Held until the function returns, so it covers the whole switch. ClearAllEquipment goes back
    // through EquipWithOptions for each slot it clears, and each of those calls ends at the
    // IsActive test above.
    const ReoptimiseGuard guard;
    // A saved value other than 0 or 1 leaves the equipment as the change made it.
    switch (ConfigManager::Instance().GetSavedSettingValue()) {
        case kReoptimiseByClearing:
            CharacterEquipment::ClearAllEquipment(character);
            break;
        case kReoptimiseByOptimising:
            EquipmentOptimiser::OptimizeEquipment(character);
            break;
        default:
            break;
    }
}

}  // namespace

std::int32_t CharacterEquipment::TriggerIdOf(const OwnedItem& item) {
    // Everything that is not kind 2 is read through the kind-3 detail. The callers here have
    // therefore checked for kind 2 or 3 first, EquipWithOptions and Equip through MayEquip and
    // IsAccessoryTriggerItem by itself.
    if (item.GetKind() == 2)
        return item.GetKindTwoDetail() != nullptr ? item.GetKindTwoDetail()->GetInt(kWeaponEffectColumn) : 0;
    return item.GetKindThreeDetail() != nullptr ? item.GetKindThreeDetail()->GetInt(kArmourEffectColumn) : 0;
}

bool CharacterEquipment::CanEquip(const OwnedItem& item, std::int32_t slot, std::int32_t handKind,
                                  bool eitherHand) {
    return EquipRules::FitsSlotType(item.GetLinkedRecord(), slot, handKind, eitherHand);
}

bool CharacterEquipment::HasTwoWeaponTrait(const OwnedCharacter& character) {
    return character.GetCachedStatic();
}

std::int32_t CharacterEquipment::GetAccessoryIndex(std::int32_t slot) {
    // 99 lies outside the two accessory indexes, so a caller can tell a hand or body slot from
    // index 0.
    return slot == 5 ? 0 : slot == 6 ? 1 : 99;
}

const OwnedItem* CharacterEquipment::InSlot(const OwnedCharacter& character, std::int32_t slot) {
    // The slot table owns the item behind the returned pointer. Replacing the slot's item may
    // release it, so a pointer taken before a change must be fetched again after it.
    const auto found = character.Equipment().find(slot);
    return found == character.Equipment().end() ? nullptr : found->second.get();
}

std::shared_ptr<OwnedItem> CharacterEquipment::FindListed(const ItemList& items, std::int32_t itemId) {
    for (const auto& entry : items)
        if (entry != nullptr && entry->GetId() == itemId)
            return entry;
    return nullptr;
}

void CharacterEquipment::MarkEquipped(ItemList& items, std::int32_t itemId, std::int32_t characterId,
                                      std::int32_t slot) {
    std::shared_ptr<OwnedItem> entry = FindListed(items, itemId);
    if (entry == nullptr)
        return;
    // The subscript creates an empty slot list for a character that had no mark on this item yet.
    // One item can carry several slots: after marks for slots 5 and 6, character 3 maps to {5, 6}.
    std::vector<std::int32_t>& slots = entry->GetIdLists()[characterId];
    if (std::find(slots.begin(), slots.end(), slot) == slots.end())
        slots.push_back(slot);
}

void CharacterEquipment::UnmarkEquipped(ItemList& items, std::int32_t itemId, std::int32_t characterId,
                                        std::int32_t slot) {
    std::shared_ptr<OwnedItem> entry = FindListed(items, itemId);
    if (entry == nullptr) {
        eng::Debug::LogError(fmt::format("Item {} is not in the item list; its holder mark stays", itemId));
        return;
    }
    // Looked up with find rather than the subscript, so unmarking does not add an empty list for a
    // character without marks. When the last slot goes, the character's entry stays with an empty
    // list.
    auto marks = entry->GetIdLists().find(characterId);
    if (marks != entry->GetIdLists().end())
        std::erase(marks->second, slot);
}

bool CharacterEquipment::EquipWithOptions(OwnedCharacter& character, std::int32_t slot,
                                          std::shared_ptr<OwnedItem> item, bool noBookkeeping,
                                          bool noReoptimise) {
    if (item == nullptr)
        throw eng::ArgumentNullException("item");
    if (!MayEquip(character, *item, slot))
        return false;
    const std::int32_t itemId = item->GetId();
    const std::int32_t triggerId = TriggerIdOf(*item);
    const auto held = character.Equipment().find(slot);
    // A copy of the shared pointer, not a reference into the table: the item is still needed after
    // SetEquipment has replaced it, for its id in the re-optimisation test at the end.
    const std::shared_ptr<OwnedItem> previous = held == character.Equipment().end() ? nullptr : held->second;
    if (!noBookkeeping) {
        // The old mark goes before the new one is set. If the same item is put into the slot it
        // already holds, the reverse order would take away the mark just made.
        if (previous != nullptr)
            UnmarkStored(previous->GetId(), character.GetId(), slot);
        // A character outside the party holds its equipment without taking a copy from the inventory.
        if (character.IsActive())
            MarkStored(itemId, character.GetId(), slot);
    }
    const EquipRuleHook* hook = RuleHook();
    // Told before the table changes, so the hook still finds the old item in its slot. The trigger
    // call for the new item comes after SetEquipment for the matching reason.
    if (previous != nullptr && hook != nullptr)
        hook->OnUnequipped(character, *previous);
    character.SetEquipment(slot, item);
    if (triggerId != 0 && hook != nullptr)
        hook->OnEquipTrigger(character, *item);
    // Runs after every change, not just one to slots 5 and 6, so worn trigger accessories are
    // announced again when, say, the weapon in slot 1 changes.
    RunAccessoryHooks(character);

    // This comes last because it may change other slots, and the slot, marks and hooks of this
    // change must be complete by then. Skipped bookkeeping rules it out even if noReoptimise is
    // false.
    if (!noReoptimise && !noBookkeeping)
        ReoptimiseAfterChange(character, itemId, previous != nullptr ? previous->GetId() : 0);
    return true;
}

void CharacterEquipment::Equip(OwnedCharacter* character, ItemList& items, std::int32_t slot,
                               std::shared_ptr<OwnedItem> item) {
    if (character == nullptr) {
        eng::Debug::LogError("There is no character to equip");
        return;
    }
    if (item == nullptr)
        throw eng::ArgumentNullException("item");
    if (!MayEquip(*character, *item, slot))
        return;
    const std::int32_t triggerId = TriggerIdOf(*item);
    const auto held = character->Equipment().find(slot);
    // Keeps the old item alive past SetEquipment, as its id is read once more in the last call.
    const std::shared_ptr<OwnedItem> previous = held == character->Equipment().end() ? nullptr : held->second;
    const EquipRuleHook* hook = RuleHook();
    if (previous != nullptr) {
        // Unmark first, then mark: re-equipping item 500 in slot 3 drops the 3 from its list and
        // adds it again, leaving one mark. The other way round, MarkEquipped would find the mark
        // present, add nothing, and the unmark would then remove it.
        UnmarkEquipped(items, previous->GetId(), character->GetId(), slot);
        if (hook != nullptr)
            hook->OnUnequipped(*character, *previous);
    }
    MarkEquipped(items, item->GetId(), character->GetId(), slot);
    character->SetEquipment(slot, item);
    if (triggerId != 0 && hook != nullptr)
        hook->OnEquipTrigger(*character, *item);
    RunAccessoryHooks(*character);
    // Without options to turn it off, every change through the list may re-optimise.
    ReoptimiseAfterChange(*character, item->GetId(), previous != nullptr ? previous->GetId() : 0);
}

void CharacterEquipment::ClearOtherHand(OwnedCharacter* character, ItemList& items, std::int32_t hand) {
    if (character == nullptr) {
        eng::Debug::LogError("There is no character whose hand to clear");
        return;
    }
    // The argument names the hand that was changed, and the opposite one is emptied: 1 empties
    // hand 2, and 2 empties hand 1.
    const std::int32_t other = hand == 1 ? 2 : 1;
    std::shared_ptr<OwnedItem> empty = DataQuery::Select3(items, other, character->GetClassKind(), false);
    if (empty == nullptr) {
        // Equipping nothing would throw; the hand keeps its item rather than losing the whole change.
        eng::Debug::LogError(
            fmt::format("No empty item fits hand {} of character {}", other, character->GetId()));
        return;
    }
    // Goes to Equip and not to EquipHand, so the hand rules do not run again for the emptied hand
    // and the two hands cannot keep clearing each other.
    Equip(character, items, other, std::move(empty));
}

void CharacterEquipment::ClearOtherHandWithOptions(OwnedCharacter& character, const ItemList& items,
                                                   std::int32_t hand, bool noBookkeeping, bool noReoptimise) {
    const std::int32_t other = hand == 1 ? 2 : 1;
    std::shared_ptr<OwnedItem> empty = DataQuery::Select3(items, other, character.GetClassKind(), false);
    if (empty == nullptr) {
        eng::Debug::LogError(
            fmt::format("No empty item fits hand {} of character {}", other, character.GetId()));
        return;
    }
    // As with ClearOtherHand, this calls the plain equip step below the hand rules, so emptying
    // one hand does not set off another round of them.
    EquipWithOptions(character, other, std::move(empty), noBookkeeping, noReoptimise);
}

void CharacterEquipment::EquipHand(OwnedCharacter* character, ItemList& items, std::int32_t slot,
                                   std::shared_ptr<OwnedItem> item) {
    // Read before the call below, since moving the item out leaves this pointer null.
    const bool emptyItem = Tests::IsEmpty(item.get());
    Equip(character, items, slot, std::move(item));
    if (character == nullptr || emptyItem || (slot != 1 && slot != 2) || !HasBothHands(*character))
        return;
    // The hand just changed keeps its item. If armour goes into slot 2 while hand 1 already holds
    // armour, ClearOtherHand is given 2 and hand 1 is emptied. With rule flag 43 set, both pieces
    // stay.
    if (!ConfigManager::GetRuleFlag43() && Tests::IsArmour(InSlot(*character, 1)) &&
        Tests::IsArmour(InSlot(*character, 2)))
        ClearOtherHand(character, items, slot);
    // Each step reads the hands again: the one above may have changed them.
    const OwnedItem* h1 = InSlot(*character, 1);
    const OwnedItem* h2 = InSlot(*character, 2);
    // It does not matter which hand holds the two-handed weapon, as the latest change wins. Armour
    // put into hand 2 against a two-handed weapon in hand 1 leaves the armour and empties hand 1.
    if (Tests::IsTwoHanded(h1) || Tests::IsTwoHanded(h2)) {
        ClearOtherHand(character, items, slot);
        return;
    }
    const bool trait = HasTwoWeaponTrait(*character);
    if (Tests::IsPairedType(h1) || Tests::IsPairedType(h2)) {
        if ((PairsWithOtherWeapons(h1) || PairsWithOtherWeapons(h2)) && !trait) {
            // A weapon that pairs freely still takes the other hand from another weapon.
            const std::int32_t other = slot == 1 ? 2 : 1;
            // Armour in the other hand may stay beside such a weapon; another weapon may not.
            if (Tests::IsWeapon(InSlot(*character, other)))
                ClearOtherHandWithOptions(*character, items, slot, false, false);
            return;
        }
        if (!Tests::ArePartners(h1, h2))
            ClearOtherHand(character, items, slot);
        return;
    }
    // The empty item is itself of kind 2 or 3, as MayEquip lets nothing else into a slot. The
    // IsEmpty tests therefore keep a free hand from being counted as a second weapon.
    if (trait || !Tests::IsWeapon(h1) || !Tests::IsWeapon(h2) || Tests::IsEmpty(h1) || Tests::IsEmpty(h2))
        return;
    ClearOtherHand(character, items, slot);
}

void CharacterEquipment::EquipOwnedItem(OwnedCharacter& character, const ItemList& items, std::int32_t slot,
                                        std::shared_ptr<OwnedItem> item, bool noBookkeeping,
                                        bool noReoptimise) {
    if (item == nullptr)
        throw eng::ArgumentNullException("item");
    // The trait is read on both sides of the change, because the equip step and its hooks can
    // alter it. The later reading is the one that the hand rules below go by.
    const bool before = HasTwoWeaponTrait(character);
    // The item is copied rather than moved, since its id and its empty test are still needed
    // below.
    EquipWithOptions(character, slot, item, noBookkeeping, noReoptimise);
    const bool after = HasTwoWeaponTrait(character);
    if (!noBookkeeping)
        EquipRules::RemoveItemConditions(character.GetParameters(), item->GetId());
    if (Tests::IsEmpty(item.get()))
        return;
    // Losing the trait may leave two weapons in hands that no longer take them both.
    if (before && !after)
        slot = 1;
    if ((slot != 1 && slot != 2) || !HasBothHands(character))
        return;
    const auto clearOther = [&](std::int32_t hand) {
        ClearOtherHandWithOptions(character, items, hand, noBookkeeping, noReoptimise);
    };
    if (!ConfigManager::GetRuleFlag43() && Tests::IsArmour(InSlot(character, 1)) &&
        Tests::IsArmour(InSlot(character, 2)))
        clearOther(slot);
    // Fetched after the armour step, which may have put a different item into one hand. Nothing
    // changes the hands between here and the last use of these pointers.
    const OwnedItem* h1 = InSlot(character, 1);
    const OwnedItem* h2 = InSlot(character, 2);
    if (Tests::IsTwoHanded(h1) || Tests::IsTwoHanded(h2)) {
        clearOther(slot);
        return;
    }
    if (Tests::IsPairedType(h1) || Tests::IsPairedType(h2)) {
        // If neither weapon pairs freely, the partner test alone decides, and the trait plays no
        // part.
        if (!PairsWithOtherWeapons(h1) && !PairsWithOtherWeapons(h2)) {
            if (!Tests::ArePartners(h1, h2))
                clearOther(slot);
            return;
        }
        if (after)
            return;
        // The changed hand must hold something other than armour and the opposite hand a weapon. A
        // freely pairing weapon put into hand 1 empties hand 2 if a weapon is there and leaves
        // armour in place.
        if (slot == 1 && !Tests::IsArmour(h1) && Tests::IsWeapon(h2))
            clearOther(1);
        else if (slot == 2 && !Tests::IsArmour(h2) && Tests::IsWeapon(h1))
            clearOther(2);
        return;
    }
    if (after || !Tests::IsWeapon(h1) || !Tests::IsWeapon(h2) || Tests::IsEmpty(h1) || Tests::IsEmpty(h2))
        return;
    clearOther(slot);
}

void CharacterEquipment::EquipById(std::int32_t characterId, std::int32_t slot,
                                   std::shared_ptr<OwnedItem> item, bool noBookkeeping, bool noReoptimise) {
    OwnedCharacter* character = CharacterLookup::FindOrReport(characterId, "nothing is equipped");
    if (character == nullptr)
        return;
    EquipOwnedItem(*character, UserDataManager::Instance().GetItemsA(), slot, std::move(item), noBookkeeping,
                   noReoptimise);
}

void CharacterEquipment::EquipItem(OwnedCharacter& character, std::int32_t slot, const ContentRecord* record,
                                   bool noBookkeeping, bool noReoptimise) {
    if (record == nullptr)
        throw eng::ArgumentNullException("record");
    // A copy of the list, though its entries are shared with the store: marks set through an entry
    // reach the stored item, while an entry added to this copy does not reach the store.
    ItemList items = UserDataManager::Instance().GetItemsA();
    std::shared_ptr<OwnedItem> item = FindListed(items, record->GetId());
    if (item == nullptr) {
        // An active character has to wear what the party owns, because its equipment is marked on
        // the store's items.
        if (character.IsActive()) {
            eng::Debug::LogError(fmt::format("Character {} cannot equip item {}: the party owns none",
                                             character.GetId(), record->GetId()));
            return;
        }
        // A character outside the party may wear what the party does not own: a copy of its own that the
        // inventory never receives.
        const std::int32_t detailId = record->GetTargetId();
        if (record->GetContentKind() == 2) {
            if (const auto* weapon = RecordLookup::Find<EquipmentRecord>(detailId))
                item = std::make_shared<OwnedItem>(record, weapon, 1, nullptr);
        } else if (record->GetContentKind() == 3) {
            if (const auto* armour = RecordLookup::Find<Table11Record>(detailId))
                item = std::make_shared<OwnedItem>(record, armour, 1, nullptr);
        } else {
            return;
        }
        if (item == nullptr) {
            eng::Debug::LogError(fmt::format("Item {} has no detail record {}; it is not equipped",
                                             record->GetId(), detailId));
            return;
        }
        // Goes into the local copy alone, so the new item is present in the list from which the
        // hand rules choose their empty items.
        items.push_back(item);
    }
    EquipOwnedItem(character, items, slot, std::move(item), noBookkeeping, noReoptimise);
}

void CharacterEquipment::ClearEquipmentSlot(std::int32_t characterId, std::int32_t slot) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    // Returns without an error line, unlike EquipById, which looks the character up with
    // FindOrReport.
    if (character == nullptr)
        return;
    const ItemList items = UserDataManager::Instance().GetItemsA();
    std::shared_ptr<OwnedItem> empty =
        DataQuery::Select3(items, slot, character->GetClassKind(), character->GetClassKindStrict() == 3);
    if (empty == nullptr) {
        // Equipping nothing would throw; the slot keeps what it holds.
        eng::Debug::LogError(fmt::format("No empty item fits slot {} of character {}", slot, characterId));
        return;
    }
    EquipOwnedItem(*character, items, slot, std::move(empty), false, false);
}

void CharacterEquipment::ClearAllEquipment(OwnedCharacter& character) {
    // The slot numbers are gathered first because each clearing writes to the table that would
    // otherwise be under iteration.
    std::vector<std::int32_t> slots;
    for (const auto& [slot, item] : character.Equipment())
        slots.push_back(slot);
    for (const std::int32_t slot : slots)
        if (slot != 5 && slot != 6)
            ClearEquipmentSlot(character.GetId(), slot);
}

std::int32_t CharacterEquipment::UnequipAll(std::int32_t characterId) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    if (character == nullptr)
        return 0;
    std::vector<std::int32_t> slots;
    // Inserting at the front reverses the order of the table: entries met as 1, 2, 5 are cleared
    // as 5, 2, 1. Unlike ClearAllEquipment, this includes the accessory slots.
    for (const auto& [slot, item] : character->Equipment())
        slots.insert(slots.begin(), slot);
    for (const std::int32_t slot : slots) {
        const ItemList items = UserDataManager::Instance().GetItemsA();
        std::shared_ptr<OwnedItem> empty =
            DataQuery::Select3(items, slot, character->GetClassKind(), character->GetClassKindStrict() == 3);
        if (empty != nullptr)
            EquipOwnedItem(*character, items, slot, std::move(empty), false, false);
    }
    // Counts the entries found at the start, including slots for which no empty item was available
    // and which therefore kept their item.
    return static_cast<std::int32_t>(slots.size());
}

bool CharacterEquipment::IsAccessoryTriggerItem(const OwnedItem& item) {
    if (item.GetKind() != 2 && item.GetKind() != 3) {
        eng::Debug::LogError(
            fmt::format("Item {} of kind {} is not equipment", item.GetId(), item.GetKind()));
        return false;
    }
    // Three lookups lead to the answer. If the detail names effect set 300 and the first effect of
    // that set has kind 9, then kind record 9 must carry code 61. A break in the chain answers
    // false, and later effects of the set are not examined.
    const std::int32_t triggerId = TriggerIdOf(item);
    if (triggerId == 0)
        return false;
    const EffectSetRecord* effect = RecordLookup::Find<EffectSetRecord>(triggerId);
    if (effect == nullptr)
        return false;
    const EffectKindRecord* kind = RecordLookup::Find<EffectKindRecord>(effect->GetEffect0Kind());
    return kind != nullptr && kind->GetEffectCode() == kAccessoryTriggerCode;
}

void CharacterEquipment::RunAccessoryHooks(OwnedCharacter& character) {
    const EquipRuleHook* hook = RuleHook();
    if (hook == nullptr)
        return;
    // A copy of the table: a hook may change the equipment.
    const OwnedCharacter::EquipmentTable equipment = character.Equipment();
    // Since the loop walks the copy, an accessory that an earlier hook call took off is still
    // announced, and one it put on is not. The copied shared pointers keep the items alive
    // meanwhile.
    for (const auto& [slot, item] : equipment)
        if ((slot == 5 || slot == 6) && item != nullptr && IsAccessoryTriggerItem(*item))
            hook->OnEquipTrigger(character, *item);
}

OwnedCharacter* CharacterEquipment::RunAccessoryHooksFor(OwnedCharacter* character) {
    if (character == nullptr) {
        eng::Debug::LogError("There is no character whose accessories to run");
        return nullptr;
    }
    RunAccessoryHooks(*character);
    return character;
}

void CharacterEquipment::RunAccessoryHooksById(std::int32_t characterId) {
    OwnedCharacter* character = CharacterLookup::FindOrReport(characterId, "its accessories are not run");
    if (character == nullptr)
        return;
    RunAccessoryHooks(*character);
}

}  // namespace game
