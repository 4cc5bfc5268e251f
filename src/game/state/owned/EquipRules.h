#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class CharacterParameter;
class EquipmentRecord;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;
class SlotFlagsRecord;
class TypeFlagsRecord;

// The equipment questions of the equipment screens, the party rules and the battle start: which slot types an
// item fits for a member, whether a member kind may use it, whether a member already wears it or wears an
// item with the rule flag, and taking off outside battle the conditions an item granted. Slot types are 1 to
// 6 (0 none); 1 and 2 are the hand pair, of which a member's primary one takes items made for it.
class EquipRules {
public:
    using SlotTypeList = std::vector<std::int32_t>;

    static constexpr std::int32_t kFirstSlotType = 1;
    static constexpr std::int32_t kLastSlotType = 6;

    EquipRules() = delete;

    // Whether the permission record's column of the member kind (1 to 22) is 1; false for no record and for a
    // kind outside 1 to 22.
    static bool IsAllowed(const TypeFlagsRecord* permissions, std::int32_t memberKind);
    // Whether the kind-2 detail record's permission record (its int 6) exists and allows any member kind.
    static bool IsAllowedForAnyKind(const EquipmentRecord* detail);
    // Whether the member kind may use the item: a kind-2 item by its detail record's permission record (int
    // 6), a kind-3 item by its kind-3 record's (int 3). False for other items and a missing record.
    static bool CanEquipByKind(const OwnedItem* item, std::int32_t memberKind);

    // Whether an item with the slot record fits the slot type for a member whose primary hand is `primary`:
    // types 3 to 6 by their own column; the primary hand by column 1; the other hand by column 2, or with
    // `bothAllowed` by either column. False for another type and for no record.
    static bool FitsSlotType(const SlotFlagsRecord* record, std::int32_t slotType, std::int32_t primary,
                             bool bothAllowed);
    // The slot types, ascending, that the record fits.
    static SlotTypeList GetSlotTypes(const SlotFlagsRecord* record, std::int32_t primary, bool bothAllowed);
    // The message key of the slot type's caption (places 47, 48, 50, 49, 51, 52 for types 1 to 6); the empty
    // key for any other type.
    static std::string GetSlotTypeNameKey(std::int32_t slotType);

    // Whether any slot of the member holds an item with the item id; false for no member.
    static bool IsEquipped(const OwnedCharacter* member, std::int32_t itemId);
    // Whether the member has learned from the ability item (an entry of its learned pairs names the item as
    // its second record).
    static bool HasLearnedFrom(const OwnedCharacter& member, std::int32_t itemId);
    // The held mark of an ability item in the shop's member preview: the equipment rule provider's answer
    // when it gives one, else HasLearnedFrom.
    static bool HasKind4Mark(const OwnedCharacter& member, std::int32_t itemId);
    // Whether a piece of the member's equipment carries the rule flag: a kind-2 item whose detail record has
    // int 14 = 1, or a kind-3 item whose kind-3 record has int 12 = 1. False for no member.
    static bool HasFlaggedEquipment(const OwnedCharacter* member);

    // Outside a battle, each condition that the first entry of the item's id in the run's item-condition list
    // names is taken off the parameters wholly (every copy of it). Nothing for no parameters, no run or no
    // entry; a battle keeps what the item granted until it ends.
    static void RemoveItemConditions(CharacterParameter* parameters, std::int32_t itemId);

    // The orderings the equipment screens sort and group their lists by: int 5 of two records, and the
    // effective value (int 8 with its adjustment) of two equipment records.
    static bool SameColumn5(const MasterRecord& a, const MasterRecord& b);
    static bool LessColumn5(const MasterRecord& a, const MasterRecord& b);
    static bool SameAdjustedColumn8(const EquipmentRecord& a, const EquipmentRecord& b);
    static bool LessAdjustedColumn8(const EquipmentRecord& a, const EquipmentRecord& b);
    static bool Less(std::int32_t a, std::int32_t b) { return a < b; }
};

}  // namespace game
