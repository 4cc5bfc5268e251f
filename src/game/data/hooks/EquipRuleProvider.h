#pragma once

#include <cstdint>
#include <optional>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class OwnedCharacter;
class OwnedItem;

// Provider base of EquipRuleHook (hub slot PartyHookA): the equipment rules of a build variant. It hears of
// equipment changes, decides which changes call for the equipment to be re-optimised, may let a character
// use equipment its job is not permitted, and may let some weapons count double when equipment is
// optimised.
class EquipRuleProvider : public SlotProvider<HubSlot::PartyHookA> {
public:
    // An item with an effect of its own went into a slot (and, after every change, each accessory with one).
    virtual void OnEquipTrigger(OwnedCharacter& /*character*/, const OwnedItem& /*item*/) {}
    // The item left its slot.
    virtual void OnUnequipped(OwnedCharacter& /*character*/, const OwnedItem& /*item*/) {}
    // Whether putting on or taking off the item makes the equipment be optimised again.
    virtual bool ShouldReoptimise(std::int32_t /*itemId*/) const { return false; }
    // Whether the character may use the item although its job is not among the item's permitted ones.
    virtual bool CanEquipOverride(const OwnedCharacter& /*character*/, std::int32_t /*itemId*/) const {
        return false;
    }
    // Whether the member shows the held mark of an ability item (by its item id) in the shop's member
    // preview; no answer leaves it to the game's own rule (the member has learned from that item).
    virtual std::optional<bool> HasKind4Mark(const OwnedCharacter& /*character*/,
                                             std::int32_t /*itemId*/) const {
        return std::nullopt;
    }
    // Whether a command that uses no ability may offer the item to the acting character (yes by default).
    virtual bool MayOfferItem(const OwnedCharacter& /*actor*/, const OwnedItem& /*item*/) const {
        return true;
    }
    // Whether optimising the character's equipment considers doubled weapon ratings at all.
    virtual bool UsesDoubledRatings(const OwnedCharacter& /*character*/) const { return false; }
    // Whether the weapon (by weapon record id) counts its rating double.
    virtual bool DoublesRating(std::int32_t /*weaponRecordId*/) const { return false; }
    // The variant's small id questions about things and their wearers; false (and 1 for the number) by
    // default.
    virtual bool IsNotInK1(std::int32_t /*id*/) const { return false; }
    virtual bool IsInK2(std::int32_t /*id*/) const { return false; }
    virtual bool MatchesLinked(std::int32_t /*linkedId*/) const { return false; }
    virtual std::int32_t GetNumber() const { return 1; }
    virtual bool HasAbility251(const OwnedCharacter& /*character*/) const { return false; }
    virtual bool HasEquipped310(const OwnedCharacter& /*character*/) const { return false; }
};

}  // namespace game
