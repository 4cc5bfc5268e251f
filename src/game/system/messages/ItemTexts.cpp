/*
 * Finds the text row of a master record by text group and record id, and answers its message keys
 * or, for group 4, the finished message. The ById methods first fetch the record, then join the
 * same path through KeyOf. Missing tables, records or rows travel along as null and end as an
 * empty string, so callers need no checks of their own.
 */
#include "game/system/messages/ItemTexts.h"

#include "engine/core/Debug.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/ItemTextRecord.h"
#include "game/data/master/MasterData.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

constexpr std::int32_t kItemTextsKind7 = 7;
constexpr int kItemTextsKindColumn = 2;
constexpr int kItemTextsDetailColumn = 3;
// The column and the kind are both 7 by coincidence of value only: this one indexes a
// CommandRecord, while the kind is compared with a ContentRecord's column 2.
constexpr int kItemTextsKind7FlagColumn = 7;

enum class ItemTextColumn { Name, Second, Description };

std::string KeyOf(std::int32_t group, const MasterRecord* record, ItemTextColumn column) {
    if (!MessageTable::HasInstance() || !MasterData::HasInstance() || record == nullptr)
        return std::string();
    // Record ids are matched only within the group, so the group passed must belong to the
    // record's type; the same id in another group is a different text.
    const ItemTextRecord* text = ItemTexts::FindTextRecord(group, record->GetId());
    if (text == nullptr)
        return std::string();
    switch (column) {
        case ItemTextColumn::Name:
            return text->GetNameKey();
        case ItemTextColumn::Second:
            return text->GetSecondKey();
        case ItemTextColumn::Description:
            return text->GetDescriptionKey();
    }
    // Reached only by a value outside the three enumerators; without it the function could end
    // with no return value.
    return std::string();
}

// The template argument picks the table to search. The ById methods pair AbilityRecord with group
// 4 and ItemRecord with group 1, and a changed pairing would fetch another record's text.
template <class Detail>
const MasterRecord* DetailById(std::int32_t id) {
    return MasterData::HasInstance() ? MasterData::Instance()->Get<Detail>(id) : nullptr;
}

// The message table answers an empty key silently; a detail record shown without its text row is a data
// gap worth a line, so it is named here.
std::string Kind4Text(const MasterRecord* record, ItemTextColumn column) {
    // KeyOf makes the same checks, but its empty answer would then be taken for a missing text.
    // Checking here keeps the warning to real records and keeps GetId below off a null record.
    if (!MessageTable::HasInstance() || !MasterData::HasInstance() || record == nullptr)
        return std::string();
    const std::string key = KeyOf(ItemTexts::kGroup4, record, column);
    // A missing row and a row whose key is empty both end here, with the same warning.
    if (key.empty()) {
        eng::Debug::LogWarningFormat("The ability record {} has no text in the item text table",
                                     record->GetId());
        return std::string();
    }
    return MessageTable::Instance()->Get(key, true);
}

}  // namespace

const ItemTextRecord* ItemTexts::FindTextRecord(std::int32_t group, std::int32_t id) {
    if (!MasterData::HasInstance())
        return nullptr;
    const RecordDictionary<ItemTextRecord>* table = MasterData::Instance()->GetAll<ItemTextRecord>();
    if (table == nullptr)
        return nullptr;
    // A linear scan of the whole table on each lookup, where the first row that matches both group
    // and id wins. The pointer answered refers to the table's own row, so it must not outlive the
    // table.
    for (const ItemTextRecord& text : *table)
        if (text.GetTextGroup() == group && text.GetDetailId() == id)
            return &text;
    return nullptr;
}

const ItemTextRecord* ItemTexts::GetKind4TextRecord(const MasterRecord* record) {
    return record == nullptr ? nullptr : FindTextRecord(kGroup4, record->GetId());
}

const ItemTextRecord* ItemTexts::GetKind1TextRecord(const MasterRecord* record) {
    return record == nullptr ? nullptr : FindTextRecord(kGroup1, record->GetId());
}

std::string ItemTexts::GetKind4NameKey(const MasterRecord* record) {
    return KeyOf(kGroup4, record, ItemTextColumn::Name);
}

std::string ItemTexts::GetKind4SecondKey(const MasterRecord* record) {
    return KeyOf(kGroup4, record, ItemTextColumn::Second);
}

std::string ItemTexts::GetKind4DescriptionKey(const MasterRecord* record) {
    return KeyOf(kGroup4, record, ItemTextColumn::Description);
}

std::string ItemTexts::GetKind1NameKey(const MasterRecord* record) {
    return KeyOf(kGroup1, record, ItemTextColumn::Name);
}

std::string ItemTexts::GetKind1SecondKey(const MasterRecord* record) {
    return KeyOf(kGroup1, record, ItemTextColumn::Second);
}

std::string ItemTexts::GetKind1DescriptionKey(const MasterRecord* record) {
    return KeyOf(kGroup1, record, ItemTextColumn::Description);
}

std::string ItemTexts::GetKind2NameKey(const MasterRecord* record) {
    return KeyOf(kGroup2, record, ItemTextColumn::Name);
}

std::string ItemTexts::GetKind4NameKeyById(std::int32_t id) {
    // A null from the lookup needs no check here, since KeyOf answers it with an empty key.
    return GetKind4NameKey(DetailById<AbilityRecord>(id));
}

std::string ItemTexts::GetKind4SecondKeyById(std::int32_t id) {
    return GetKind4SecondKey(DetailById<AbilityRecord>(id));
}

std::string ItemTexts::GetKind1NameKeyById(std::int32_t id) {
    return GetKind1NameKey(DetailById<ItemRecord>(id));
}

std::string ItemTexts::GetKind1DescriptionKeyById(std::int32_t id) {
    return GetKind1DescriptionKey(DetailById<ItemRecord>(id));
}

std::string ItemTexts::GetKind4Name(const MasterRecord* record) {
    return Kind4Text(record, ItemTextColumn::Name);
}

std::string ItemTexts::GetKind4Description(const MasterRecord* record) {
    return Kind4Text(record, ItemTextColumn::Description);
}

std::string ItemTexts::GetKind4NameById(std::int32_t id) {
    // An id without a record gives an empty text and no warning, because Kind4Text leaves on null
    // before it logs.
    return GetKind4Name(DetailById<AbilityRecord>(id));
}

std::string ItemTexts::GetKind4DescriptionById(std::int32_t id) {
    return GetKind4Description(DetailById<AbilityRecord>(id));
}

bool ItemTexts::IsKind7Flagged(std::int32_t itemId) {
    const MasterRecord* item = DetailById<ContentRecord>(itemId);
    // The kind must be tested before the detail column is used, because only for kind 7 is that
    // column read as a command id.
    if (item == nullptr || item->GetInt(kItemTextsKindColumn) != kItemTextsKind7)
        return false;
    // Follows the item to its command: an item with 7 in column 2 and 12 in column 3 leads to
    // command 12, and the answer is true if that command's column 7 is not 0.
    const MasterRecord* command = DetailById<CommandRecord>(item->GetInt(kItemTextsDetailColumn));
    return command != nullptr && command->GetInt(kItemTextsKind7FlagColumn) != 0;
}

}  // namespace game
