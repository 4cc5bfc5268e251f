#pragma once

#include <cstdint>
#include <optional>

namespace game {

class OwnedItem;

// The fixed filters, sort keys and selectors that the data queries over owned items state by name. Every
// predicate is free of side effects; a missing record answers as the comment of each says.
class QueryPredicates {
public:
    // The number of (character, slot) marks the item carries is below its count.
    static bool HasSpareCopy(const OwnedItem& item);
    static bool IsHeld(const OwnedItem& item);
    // Sub-kind 2 stands for the empty item of a slot.
    static bool IsEmptyItem(const OwnedItem& item);
    static bool IsNotEmptyItem(const OwnedItem& item);
    static bool HasPermission(const OwnedItem& item);
    // The extra value compared as unsigned, so a negative value counts as present.
    static bool HasExtraValue(const OwnedItem& item);
    static bool HasColumn14Or15Flag(const OwnedItem& item);
    static bool IsUseFlag15(const OwnedItem& item);
    static bool IsUseFlag16(const OwnedItem& item);
    static bool IsUseFlag17(const OwnedItem& item);
    static bool IsNotUseFlag16(const OwnedItem& item);
    static bool IsNotUseFlag17(const OwnedItem& item);
    // True also for an item without a use record.
    static bool IsNotUseColumn14(const OwnedItem& item);
    static bool IsUseKind2(const OwnedItem& item);
    static bool IsNotUseKind2(const OwnedItem& item);
    static bool HasWeaponRecord(const OwnedItem& item);
    // The item kind; none (which sorts first) without an item record.
    static std::optional<std::int32_t> ItemKindKey(const OwnedItem& item);
    // GameRules::CanEquip with the item's slot record; the flag admits either hand.
    static bool CanEquipInCapturedSlot(const OwnedItem& item, std::int32_t slot, std::int32_t handKind,
                                       bool flag);
    static bool MasterIdEquals(const OwnedItem& item, std::int32_t id);
    static bool MasterKindEquals(const OwnedItem& item, std::int32_t kind);
    static bool IdEqualsCapturedItemId(std::int32_t value, const OwnedItem& captured);
};

}  // namespace game
