#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/state/party/TextEntryCompletion.h"

namespace game {

class IdPairRecord;
class MasterRecord;
class OwnedCharacter;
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
    // The entry's flag (int 22 of a use record, int 29 of an equipment item's extra record) is not 0: the
    // item may be listed by commands that list only flagged items.
    static bool HasFlag(const OwnedItem& item);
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
    // EquipRules::FitsSlotType with the item's slot record; the flag admits either hand.
    static bool CanEquipInCapturedSlot(const OwnedItem& item, std::int32_t slot, std::int32_t handKind,
                                       bool flag);
    static bool MasterIdEquals(const OwnedItem& item, std::int32_t id);
    static bool MasterKindEquals(const OwnedItem& item, std::int32_t kind);
    static bool IdEqualsCapturedItemId(std::int32_t value, const OwnedItem& captured);

    // --- records and entries (a learn entry: its ability record first, its item second) ---------------
    // The id of the entry's first record equals int 3 of the captured record; false without a first record.
    static bool FirstRecordIdEqualsColumn3(const IdPairRecord& entry, const MasterRecord& captured);
    // The entry's second int (its item id) equals the captured value.
    static bool SecondIntEquals(const IdPairRecord& entry, std::int32_t captured);
    // Selectors: int 1 of a record; the entry's first int (its ability id) and its second (its item id).
    static std::int32_t Column1(const MasterRecord& record);
    static std::int32_t FirstIntField(const IdPairRecord& entry);
    static std::int32_t SecondField(const IdPairRecord& entry);

    // --- list filters other components name -------------------------------------------------------------
    // Kind 0: the value is above 0; kind 1: below 0; any other kind: false.
    static bool HasSignOfKind(std::int32_t kind, std::int32_t value);
    static bool IsNonZeroKind(std::int32_t kind) { return kind != 0; }
    static bool IsKind3(std::int32_t kind) { return kind == 3; }
    // Whether the text starts with the captured one; ArgumentNullException when none is captured.
    static bool StartsWithCaptured(const std::string& text, const std::optional<std::string>& captured);
    static bool EqualsCaptured(const std::string& text, const std::string& captured) {
        return text == captured;
    }
    // Int 6 of the record, and whether it equals the captured value.
    static std::int32_t SelectRecordColumn6(const MasterRecord& record);
    static bool MatchesColumn6(const MasterRecord& record, std::int32_t captured);
    // The element's character has the id of the captured one; false when either is none.
    static bool MatchesCharacterId(const OwnedCharacter* element, const OwnedCharacter* captured);

    // --- the two that act --------------------------------------------------------------------------------
    // The captured hook holder's answer for (captured value, element); false without a holder, and the
    // holder answers false while its slot has no provider.
    template <class Hook>
    static bool AskCapturedHook(const Hook* hook, std::int32_t captured, std::int32_t element) {
        return hook != nullptr && hook->Test(captured, element);
    }
    // A finished text entry: the text goes through the captured rules and look-up, the entry handler is told
    // to finish, then an empty result cancels and any other is submitted.
    static void CompleteTextEntry(const TextEntryCompletion& captured, std::string text);
};

}  // namespace game
