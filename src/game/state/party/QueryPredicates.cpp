/*
 * Answers small questions about owned items, master records and id pairs, and picks the keys to
 * sort or select them by. Most item filters forward to one getter of OwnedItem, while those for
 * columns 15 to 17 share a helper that also covers items without the needed detail. Some negative
 * filters simply invert their positive twin, so they accept the items the twin cannot judge. No
 * state is kept between calls. CompleteTextEntry differs from the rest in that it runs callbacks.
 */
#include "game/state/party/QueryPredicates.h"

#include "engine/core/Errors.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

// The kind and the detail are both tested before the column is read, so an item of another kind or
// without a detail answers false instead of reaching a null record.
bool UseColumnIs(const OwnedItem& item, int column, std::int32_t value) {
    return item.GetKind() == 1 && item.GetKindOneDetail() != nullptr &&
           item.GetKindOneDetail()->GetInt(column) == value;
}

}  // namespace

// With a count of 3 and 2 entries in the id list this is true (2 < 3); with 3 entries no copy is
// left over and it is false.
bool QueryPredicates::HasSpareCopy(const OwnedItem& item) {
    return item.CountIdListEntries() < item.GetCount();
}

bool QueryPredicates::IsHeld(const OwnedItem& item) {
    return item.GetCount() != 0;
}

bool QueryPredicates::IsEmptyItem(const OwnedItem& item) {
    return item.GetSubKind() == 2;
}

bool QueryPredicates::IsNotEmptyItem(const OwnedItem& item) {
    return item.GetSubKind() != 2;
}

bool QueryPredicates::HasPermission(const OwnedItem& item) {
    return item.GetLinkedRecord() != nullptr;
}

bool QueryPredicates::HasFlag(const OwnedItem& item) {
    return item.GetStatE() != 0;
}

bool QueryPredicates::HasColumn14Or15Flag(const OwnedItem& item) {
    return item.IsColumnSetByKind();
}

bool QueryPredicates::IsUseFlag15(const OwnedItem& item) {
    return UseColumnIs(item, 15, 1);
}

bool QueryPredicates::IsUseFlag16(const OwnedItem& item) {
    return UseColumnIs(item, 16, 1);
}

bool QueryPredicates::IsUseFlag17(const OwnedItem& item) {
    return UseColumnIs(item, 17, 1);
}

// Being a plain negation, this also accepts items that are not of kind 1 or have no detail; a
// caller that wants only kind 1 items must filter for that as well.
bool QueryPredicates::IsNotUseFlag16(const OwnedItem& item) {
    return !IsUseFlag16(item);
}

bool QueryPredicates::IsNotUseFlag17(const OwnedItem& item) {
    return !IsUseFlag17(item);
}

// Tests the detail alone and not the kind, unlike UseColumnIs; any column value other than 1
// passes.
bool QueryPredicates::IsNotUseColumn14(const OwnedItem& item) {
    return item.GetKindOneDetail() == nullptr || item.GetKindOneDetail()->GetInt(14) != 1;
}

bool QueryPredicates::IsUseKind2(const OwnedItem& item) {
    return item.IsKindOneColumn2Is2();
}

bool QueryPredicates::IsNotUseKind2(const OwnedItem& item) {
    return !IsUseKind2(item);
}

bool QueryPredicates::HasWeaponRecord(const OwnedItem& item) {
    return item.GetKindTwoDetail() != nullptr;
}

std::optional<std::int32_t> QueryPredicates::ItemKindKey(const OwnedItem& item) {
    // An empty optional compares less than any held value, which puts items without a record ahead
    // of even the lowest kind.
    if (item.GetItemRecord() == nullptr)
        return std::nullopt;
    return item.GetKind();
}

bool QueryPredicates::CanEquipInCapturedSlot(const OwnedItem& item, std::int32_t slot, std::int32_t handKind,
                                             bool flag) {
    return EquipRules::FitsSlotType(item.GetLinkedRecord(), slot, handKind, flag);
}

bool QueryPredicates::MasterIdEquals(const OwnedItem& item, std::int32_t id) {
    return item.GetId() == id;
}

bool QueryPredicates::MasterKindEquals(const OwnedItem& item, std::int32_t kind) {
    return item.GetKind() == kind;
}

bool QueryPredicates::IdEqualsCapturedItemId(std::int32_t value, const OwnedItem& captured) {
    return value == captured.GetId();
}

bool QueryPredicates::FirstRecordIdEqualsColumn3(const IdPairRecord& entry, const MasterRecord& captured) {
    return entry.GetFirst() != nullptr && entry.GetFirst()->GetId() == captured.GetInt(3);
}

bool QueryPredicates::SecondIntEquals(const IdPairRecord& entry, std::int32_t captured) {
    return entry.GetIntB() == captured;
}

std::int32_t QueryPredicates::Column1(const MasterRecord& record) {
    return record.GetInt(1);
}

std::int32_t QueryPredicates::FirstIntField(const IdPairRecord& entry) {
    return entry.GetIntA();
}

std::int32_t QueryPredicates::SecondField(const IdPairRecord& entry) {
    return entry.GetIntB();
}

void QueryPredicates::CompleteTextEntry(const TextEntryCompletion& captured, std::string text) {
    // The order matters: each step receives the text the previous one returned. An unset step is
    // skipped and the text passes on unchanged.
    for (const auto* step : {&captured.firstRule, &captured.secondRule, &captured.lookup})
        if (*step)
            text = (*step)(text);
    // Runs before the outcome is reported, so the entry is already finished when cancel or submit
    // is called.
    if (captured.finishEntry)
        captured.finishEntry();
    // Emptiness is judged on the processed text, so an entry that the rules reduce to nothing
    // cancels even if something was typed.
    if (text.empty()) {
        if (captured.cancel)
            captured.cancel();
    } else if (captured.submit) {
        captured.submit(text);
    }
}

// A value of 0 matches neither kind, since both comparisons are strict.
bool QueryPredicates::HasSignOfKind(std::int32_t kind, std::int32_t value) {
    switch (kind) {
        case 0:
            return value > 0;
        case 1:
            return value < 0;
        default:
            return false;
    }
}

bool QueryPredicates::StartsWithCaptured(const std::string& text,
                                         const std::optional<std::string>& captured) {
    // No captured text is an error, whereas a captured empty text is valid and matches every text.
    if (!captured)
        throw eng::ArgumentNullException("StartsWithCaptured: no text was captured to compare with");
    return text.starts_with(*captured);
}

std::int32_t QueryPredicates::SelectRecordColumn6(const MasterRecord& record) {
    return record.GetInt(6);
}

bool QueryPredicates::MatchesColumn6(const MasterRecord& record, std::int32_t captured) {
    return SelectRecordColumn6(record) == captured;
}

// Compares ids and not addresses, so a copy of a character matches its source; two null pointers
// do not match.
bool QueryPredicates::MatchesCharacterId(const OwnedCharacter* element, const OwnedCharacter* captured) {
    return element != nullptr && captured != nullptr && element->GetId() == captured->GetId();
}

}  // namespace game
