/*
 * Builds the item rows of kind 4 and 7, copying two text keys out of the master records and
 * keeping the records as borrowed pointers.
 */
#include "game/menu/controllers/EquipEntry.h"

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterRecord.h"

namespace game {

namespace {
// A null record or one with too few string columns gives the empty text, which is static so that
// the returned reference outlives the call.
const std::string& StringOr(const MasterRecord* record, int column) {
    static const std::string kNone;
    return record != nullptr && record->StringColumnCount() > column ? record->GetString(column) : kNone;
}
}  // namespace

// The keys do not depend on the detail, so a null detail still leaves the item's keys in place.
EquipEntry::EquipEntry(std::int32_t entryId, std::int32_t entryCount, std::int32_t entryAmount,
                       const AbilityRecord* detail, const ContentRecord* item, bool isNotSlot, bool isCarried)
    : kind(Kind::Kind4),
      id(entryId),
      count(entryCount),
      amount(entryAmount),
      kind4Detail(detail),
      itemRecord(item),
      nameKey(StringOr(item, 0)),
      secondKey(StringOr(item, 2)),
      notSlot(isNotSlot),
      carried(isCarried) {}

// A null detail leaves both keys empty, even when there is an item record.
EquipEntry::EquipEntry(std::int32_t entryId, std::int32_t entryCount, std::int32_t entryAmount,
                       const CommandRecord* detail, const ContentRecord* item, bool isNotSlot, bool isCarried)
    : kind(Kind::Kind7),
      id(entryId),
      count(entryCount),
      amount(entryAmount),
      kind7Detail(detail),
      itemRecord(item),
      nameKey(StringOr(detail, 0)),
      secondKey(StringOr(detail, 2)),
      notSlot(isNotSlot),
      carried(isCarried) {}

}  // namespace game
