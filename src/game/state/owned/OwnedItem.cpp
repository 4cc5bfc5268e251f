/*
 * Builds an owned item from its item record and the detail record of its kind, and answers
 * questions about it from those records. The three constructors that take records check the item
 * record, its kind and the detail record before they store anything, so a refused set-up keeps the
 * default zeros and null pointers. FromStored finds the records by id and picks the constructor by
 * kind. Later getters read through the kept raw pointers, so the records must outlive the item,
 * while the stats, the stored id and the stored count are copies.
 */
#include "game/state/owned/OwnedItem.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/SlotFlagsRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

namespace {

// Must run first in the constructors, because HasKind reads the record without a null check of its
// own.
void RequireItemRecord(const ContentRecord* itemRecord) {
    if (itemRecord == nullptr)
        throw eng::ArgumentNullException("OwnedItem: no item record given");
}

std::string MessageOf(const ContentRecord* record, int textColumn) {
    if (record == nullptr || !MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(record->GetString(textColumn), true);
}

}  // namespace

// A mismatch is logged and not thrown: the constructor then returns early and the item answers
// kind 0. A kind-3 record given to the kind-1 constructor is logged with 3 first and 1 second.
bool OwnedItem::HasKind(const ContentRecord* itemRecord, std::int32_t kind) {
    if (itemRecord->GetContentKind() == kind)
        return true;
    eng::Debug::LogWarning(
        fmt::format("OwnedItem: an item record of kind {} cannot make an item of kind {} (item {})",
                    itemRecord->GetContentKind(), kind, itemRecord->GetId()));
    return false;
}

// Writes the record pointer and the stored id together, since GetId reads the first and ToJson the
// second. The count is taken as given, with no limit at either end.
void OwnedItem::LinkItemRecord(const ContentRecord* itemRecord, std::int32_t count, std::int32_t detailId,
                               std::int32_t detailValue) {
    itemRecord_ = itemRecord;
    stored_.ItemId = itemRecord->GetId();
    detailId_ = detailId;
    detailValue_ = detailValue;
    stored_.Count = count;
}

// Without an extra record, stats A, C and E keep their initial 0; the constructors for kinds 2 and
// 3 have no other source for them.
void OwnedItem::SetExtra(const MasterRecord* extra) {
    if (extra == nullptr)
        return;
    extraRecord_ = extra;
    statA_ = extra->GetInt(18);
    statC_ = extra->GetInt(7);
    statE_ = extra->GetInt(29);
}

// Kind 1 fills all seven stats from its detail record and leaves the sub-kind at 0 and the linked
// and extra records null.
OwnedItem::OwnedItem(const ContentRecord* itemRecord, const ItemRecord* detail, std::int32_t count) {
    RequireItemRecord(itemRecord);
    if (!HasKind(itemRecord, 1))
        return;
    if (detail == nullptr)
        throw eng::ArgumentNullException(
            fmt::format("OwnedItem: item {} of kind 1 needs its item detail record", itemRecord->GetId()));
    kindOneDetail_ = detail;
    LinkItemRecord(itemRecord, count, detail->GetId(), detail->GetInt01());
    statA_ = detail->GetInt11();
    statB_ = detail->GetInt10();
    statC_ = detail->GetInt03();
    statD_ = detail->GetInt21();
    statE_ = detail->GetInt22();
    statF_ = detail->GetInt23();
    statG_ = detail->GetInt24();
}

OwnedItem::OwnedItem(const ContentRecord* itemRecord, const EquipmentRecord* detail, std::int32_t count,
                     const MasterRecord* extra) {
    RequireItemRecord(itemRecord);
    // A missing detail record ends the set-up here without the exception that kinds 1 and 3 throw.
    // HasKind stands first, so a wrong kind is logged even when the detail is null too.
    if (!HasKind(itemRecord, 2) || detail == nullptr)
        return;
    kindTwoDetail_ = detail;
    LinkItemRecord(itemRecord, count, detail->GetId(), detail->GetInt01());
    // Find can answer null, so users of GetLinkedRecord must test for it.
    linkedRecord_ = RecordLookup::Find<SlotFlagsRecord>(detail->GetInt07());
    subKind_ = detail->GetInt02();
    SetExtra(extra);
    statF_ = detail->GetInt37();
    statG_ = detail->GetInt38();
}

// The same steps as for kind 2 with other columns: the slot flags come from int 4, not int 7, and
// stats F and G from ints 31 and 32, not 37 and 38. Stats B and D stay 0 in both.
OwnedItem::OwnedItem(const ContentRecord* itemRecord, const Table11Record* detail, std::int32_t count,
                     const MasterRecord* extra) {
    RequireItemRecord(itemRecord);
    if (!HasKind(itemRecord, 3))
        return;
    if (detail == nullptr)
        throw eng::ArgumentNullException(
            fmt::format("OwnedItem: item {} of kind 3 needs its detail record", itemRecord->GetId()));
    kindThreeDetail_ = detail;
    LinkItemRecord(itemRecord, count, detail->GetId(), detail->GetInt01());
    linkedRecord_ = RecordLookup::Find<SlotFlagsRecord>(detail->GetInt04());
    subKind_ = detail->GetInt02();
    SetExtra(extra);
    statF_ = detail->GetInt31();
    statG_ = detail->GetInt32();
}

// The members are listed by hand, so a new field must be added here or copies start with its
// default. The tag is a shared pointer, so both items then hold the same object, while changes to
// one item's id lists do not reach the other.
OwnedItem::OwnedItem(const OwnedItem& other)
    : subKind_(other.subKind_),
      detailId_(other.detailId_),
      detailValue_(other.detailValue_),
      idLists_(other.idLists_),
      tag_(other.tag_),
      statA_(other.statA_),
      statB_(other.statB_),
      statC_(other.statC_),
      statD_(other.statD_),
      statE_(other.statE_),
      kindOneDetail_(other.kindOneDetail_),
      kindTwoDetail_(other.kindTwoDetail_),
      kindThreeDetail_(other.kindThreeDetail_),
      extraRecord_(other.extraRecord_),
      statF_(other.statF_),
      statG_(other.statG_),
      linkedRecord_(other.linkedRecord_),
      itemRecord_(other.itemRecord_),
      parameterText_(other.parameterText_) {
    // The id comes from the item record, not from the other item's stored record; without an item
    // record it becomes 0.
    stored_.ItemId = other.GetId();
    stored_.Count = other.GetCount();
}

std::shared_ptr<OwnedItem> OwnedItem::FromStored(const OwnedItemData& stored) {
    const ContentRecord* itemRecord = RecordLookup::Find<ContentRecord>(stored.ItemId);
    if (itemRecord == nullptr) {
        eng::Debug::LogWarning(fmt::format("OwnedItem: no item record has the saved id {}", stored.ItemId));
        return nullptr;
    }
    const std::int32_t detailId = itemRecord->GetTargetId();
    std::shared_ptr<OwnedItem> item;
    // The type of the detail pointer selects the constructor. Each case tests the lookup first,
    // since a null detail would make the kind 1 and 3 constructors throw; a failed lookup leaves
    // item null and reaches the shared warning below.
    switch (itemRecord->GetContentKind()) {
        case 1:
            if (const auto* detail = RecordLookup::Find<ItemRecord>(detailId))
                item = std::make_shared<OwnedItem>(itemRecord, detail, stored.Count);
            break;
        case 2:
            if (const auto* detail = RecordLookup::Find<EquipmentRecord>(detailId))
                item = std::make_shared<OwnedItem>(itemRecord, detail, stored.Count, nullptr);
            break;
        case 3:
            if (const auto* detail = RecordLookup::Find<Table11Record>(detailId))
                item = std::make_shared<OwnedItem>(itemRecord, detail, stored.Count, nullptr);
            break;
        default:
            eng::Debug::LogWarning(fmt::format("OwnedItem: the saved item {} is of kind {}, which is no item",
                                               stored.ItemId, itemRecord->GetContentKind()));
            return nullptr;
    }
    if (item == nullptr)
        eng::Debug::LogWarning(fmt::format("OwnedItem: the detail record {} of the saved item {} is missing",
                                           detailId, stored.ItemId));
    return item;
}

std::int32_t OwnedItem::GetId() const {
    return itemRecord_ == nullptr ? 0 : itemRecord_->GetId();
}

std::int32_t OwnedItem::GetKind() const {
    return itemRecord_ == nullptr ? 0 : itemRecord_->GetContentKind();
}

// Changes nothing but the item record and the stored id. Detail pointers, copied stats, sub-kind
// and count remain those of the earlier record, so a caller that switches items must set them as
// well.
std::int32_t OwnedItem::SetItemRecord(const ContentRecord* record) {
    itemRecord_ = record;
    stored_.ItemId = record == nullptr ? 0 : record->GetId();
    return stored_.ItemId;
}

std::string OwnedItem::ToJson() const {
    return eng::Json::ToJson(stored_);
}

std::string OwnedItem::GetDisplayName() const {
    return MessageOf(itemRecord_, 0);
}

std::string OwnedItem::GetDescription() const {
    return MessageOf(itemRecord_, 2);
}

std::string OwnedItem::GetPlainName() const {
    return TextMarkup::StripTags(GetDisplayName());
}

// Works before the message tables exist, since it answers the key and not the message.
std::string OwnedItem::GetNameKey() const {
    return itemRecord_ == nullptr ? std::string() : itemRecord_->GetNameKey();
}

std::string OwnedItem::GetDescriptionKey() const {
    return itemRecord_ == nullptr ? std::string() : itemRecord_->GetDetailKey();
}

std::int32_t OwnedItem::GetExtraId() const {
    return extraRecord_ == nullptr ? 0 : extraRecord_->GetId();
}

// An id that occurs in several lists counts each time: {1: [5, 6], 2: [5]} gives 3.
std::int32_t OwnedItem::CountIdListEntries() const {
    std::size_t count = 0;
    for (const auto& [key, list] : idLists_)
        count += list.size();
    return static_cast<std::int32_t>(count);
}

// Tests the detail pointer alone, so it can still hold after SetItemRecord links a record of
// another kind; KindOneColumnIs also asks for kind 1.
bool OwnedItem::IsKindOneColumn2Is2() const {
    return kindOneDetail_ != nullptr && kindOneDetail_->GetInt(2) == 2;
}

// Kind and pointer are tested separately because SetItemRecord and SetKindTwoDetail can change one
// without the other.
bool OwnedItem::KindTwoColumnIs(int column, std::int32_t value) const {
    return GetKind() == 2 && kindTwoDetail_ != nullptr && kindTwoDetail_->GetInt(column) == value;
}

bool OwnedItem::KindOneColumnIs(int column, std::int32_t value) const {
    return GetKind() == 1 && kindOneDetail_ != nullptr && kindOneDetail_->GetInt(column) == value;
}

bool OwnedItem::IsKind2Column3Is13() const {
    return KindTwoColumnIs(3, 13);
}

bool OwnedItem::IsKind2Column3Is12() const {
    return KindTwoColumnIs(3, 12);
}

bool OwnedItem::IsKind1Column16Set() const {
    return KindOneColumnIs(16, 1);
}

bool OwnedItem::IsKind1Column17Set() const {
    return KindOneColumnIs(17, 1);
}

bool OwnedItem::IsKind1Column15Set() const {
    return KindOneColumnIs(15, 1);
}

bool OwnedItem::IsKind2Column17Set() const {
    return KindTwoColumnIs(17, 1);
}

// The two kinds keep this value in different columns. An item has one kind, so at most one side
// can hold; kind 3 and an item without a record answer false.
bool OwnedItem::IsColumnSetByKind() const {
    return KindOneColumnIs(14, 1) || KindTwoColumnIs(15, 1);
}

namespace {
constexpr int kBattleScopeColumn = 18;
constexpr int kFieldScopeColumn = 19;
constexpr int kSideColumn = 7;
}  // namespace

// Depends on the detail pointer and not on GetKind. A caller cannot tell the 0 of a missing record
// from a 0 in the column.
std::int32_t OwnedItem::GetBattleScope() const {
    return kindOneDetail_ == nullptr ? 0 : kindOneDetail_->GetInt(kBattleScopeColumn);
}

std::int32_t OwnedItem::GetFieldScope() const {
    return kindOneDetail_ == nullptr ? 0 : kindOneDetail_->GetInt(kFieldScopeColumn);
}

std::int32_t OwnedItem::GetSideValue() const {
    return kindOneDetail_ == nullptr ? 0 : kindOneDetail_->GetInt(kSideColumn);
}

}  // namespace game
