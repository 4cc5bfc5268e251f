#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master/OwnedItemData.h"

namespace game {

class ContentRecord;
class EquipmentRecord;
class ItemRecord;
class MasterRecord;
class SlotFlagsRecord;
class Table11Record;

// One kind of item the player owns, or one equipped item: its item record (a ContentRecord, whose int 2 is
// the item kind 1, 2 or 3), the detail record of its kind (an ItemRecord, an EquipmentRecord or a
// Table11Record), values copied out of them that screens and rules read, and the stored record (item id and
// count) that the save keeps. Everything but the stored record is rebuilt from master data on load.
class OwnedItem {
public:
    using IdLists = std::map<std::int32_t, std::vector<std::int32_t>>;

    // The set-up of an item of kind 1, 2 or 3 with its detail record. An item record of another kind leaves
    // a warning and an item without records (id 0, count 0); so does a kind-2 set-up without a detail
    // record. A null item record, and kind 1 or 3 without a detail record, throw ArgumentNullException.
    OwnedItem(const ContentRecord* itemRecord, const ItemRecord* detail, std::int32_t count);
    OwnedItem(const ContentRecord* itemRecord, const EquipmentRecord* detail, std::int32_t count,
              const MasterRecord* extra);
    OwnedItem(const ContentRecord* itemRecord, const Table11Record* detail, std::int32_t count,
              const MasterRecord* extra);
    // The records, the tag and the copied values shared or copied; a fresh stored record with the same id and
    // count; the id lists and the parameter text copied; the mark and the flag not copied.
    OwnedItem(const OwnedItem& other);
    OwnedItem& operator=(const OwnedItem&) = delete;

    // The item of a stored record: the item record by its id, its detail record by the item record's int 3
    // (the table of its kind) and the stored count, with no extra record. Null, with a warning, when no
    // item record has the id or its detail record is missing.
    static std::shared_ptr<OwnedItem> FromStored(const OwnedItemData& stored);

    // --- the item record ------------------------------------------------------------------------------
    // Int 0 of the item record; 0 without one. GetItemId answers the same.
    std::int32_t GetId() const;
    std::int32_t GetItemId() const { return GetId(); }
    // Int 2 of the item record; 0 without one.
    std::int32_t GetKind() const;
    const ContentRecord* GetItemRecord() const { return itemRecord_; }
    // Links the record and stores its id (0 for null) in the stored record; answers the id.
    std::int32_t SetItemRecord(const ContentRecord* record);

    std::int32_t GetCount() const { return stored_.Count; }
    // Answers the stored record.
    const OwnedItemData& SetCount(std::int32_t value) {
        stored_.Count = value;
        return stored_;
    }
    const OwnedItemData& GetStored() const { return stored_; }
    // The JSON of the stored record.
    std::string ToJson() const;

    // The message of the item record's name key (text 0), or of its description key (text 2), with the
    // variables substituted; the empty text while the message tables do not exist or without a record.
    std::string GetDisplayName() const;
    std::string GetDescription() const;
    // GetDisplayName without markup tags.
    std::string GetPlainName() const;
    // Text 0 and text 2 of the item record; the empty text without a record.
    std::string GetNameKey() const;
    std::string GetDescriptionKey() const;
    // The lines of the parameters a piece of equipment changes, which the party rules build
    // (PartyRules::BuildEntryDescription); empty until they do, and for items that are no equipment. Not
    // saved: the user-data store keeps item ids and counts, so an item it hands out has none.
    const std::string& GetParameterText() const { return parameterText_; }
    void SetParameterText(std::string text) { parameterText_ = std::move(text); }

    // --- values copied from the records ---------------------------------------------------------------
    std::int32_t GetSubKind() const { return subKind_; }
    std::int32_t GetDetailId() const { return detailId_; }
    std::int32_t GetDetailValue() const { return detailValue_; }
    std::int32_t GetStatA() const { return statA_; }
    void SetStatA(std::int32_t value) { statA_ = value; }
    std::int32_t GetStatB() const { return statB_; }
    void SetStatB(std::int32_t value) { statB_ = value; }
    std::int32_t GetStatC() const { return statC_; }
    void SetStatC(std::int32_t value) { statC_ = value; }
    std::int32_t GetStatD() const { return statD_; }
    void SetStatD(std::int32_t value) { statD_ = value; }
    std::int32_t GetStatE() const { return statE_; }
    void SetStatE(std::int32_t value) { statE_ = value; }
    std::int32_t GetStatF() const { return statF_; }
    void SetStatF(std::int32_t value) { statF_ = value; }
    std::int32_t GetStatG() const { return statG_; }
    void SetStatG(std::int32_t value) { statG_ = value; }

    const ItemRecord* GetKindOneDetail() const { return kindOneDetail_; }
    void SetKindOneDetail(const ItemRecord* record) { kindOneDetail_ = record; }
    const EquipmentRecord* GetKindTwoDetail() const { return kindTwoDetail_; }
    void SetKindTwoDetail(const EquipmentRecord* record) { kindTwoDetail_ = record; }
    const Table11Record* GetKindThreeDetail() const { return kindThreeDetail_; }
    void SetKindThreeDetail(const Table11Record* record) { kindThreeDetail_ = record; }
    const MasterRecord* GetExtraRecord() const { return extraRecord_; }
    void SetExtraRecord(const MasterRecord* record) { extraRecord_ = record; }
    // Int 0 of the extra record; 0 without one.
    std::int32_t GetExtraId() const;
    // The slot flags of an equipment or kind-3 item.
    const SlotFlagsRecord* GetLinkedRecord() const { return linkedRecord_; }
    void SetLinkedRecord(const SlotFlagsRecord* record) { linkedRecord_ = record; }

    // --- plain properties for the item's users --------------------------------------------------------
    std::int32_t GetMark() const { return mark_; }
    void SetMark(std::int32_t value) { mark_ = value; }
    bool GetFlag() const { return flag_; }
    void SetFlag(bool value) { flag_ = value; }
    IdLists& GetIdLists() { return idLists_; }
    const IdLists& GetIdLists() const { return idLists_; }
    void SetIdLists(IdLists lists) { idLists_ = std::move(lists); }
    const std::shared_ptr<void>& GetTag() const { return tag_; }
    void SetTag(std::shared_ptr<void> tag) { tag_ = std::move(tag); }
    // The number of ids in all id lists together.
    std::int32_t CountIdListEntries() const;
    // The battle list window's readings: units promised to actions not yet run, whether the entry is set in
    // one of the member's slots (not 0), and the pane it was last chosen from (0 the main list, 1 the slot
    // pane). None is copied or saved.
    std::int32_t GetPendingCount() const { return pendingCount_; }
    void SetPendingCount(std::int32_t value) { pendingCount_ = value; }
    std::int32_t GetSlottedFlag() const { return slottedFlag_; }
    void SetSlottedFlag(std::int32_t value) { slottedFlag_ = value; }
    std::int32_t GetFromSlotPane() const { return fromSlotPane_; }
    void SetFromSlotPane(std::int32_t value) { fromSlotPane_ = value; }

    // --- targeting ------------------------------------------------------------------------------------
    // The use record's (the kind-1 detail record's) battle scope (int 18), field scope (int 19) and side
    // (int 7), read as a command's target scope and side; 0 without a use record.
    std::int32_t GetBattleScope() const;
    std::int32_t GetFieldScope() const;
    std::int32_t GetSideValue() const;

    // --- predicates -----------------------------------------------------------------------------------
    bool IsSubKind2() const { return subKind_ == 2; }
    // A kind-1 detail record is present and its int 2 is 2.
    bool IsKindOneColumn2Is2() const;
    bool IsKind2Column3Is13() const;
    bool IsKind2Column3Is12() const;
    bool IsKind1Column16Set() const;
    bool IsKind1Column17Set() const;
    bool IsKind1Column15Set() const;
    bool IsKind2Column17Set() const;
    // Kind 1: int 14 of the kind-1 detail record is 1; kind 2: int 15 of the kind-2 detail record is 1.
    bool IsColumnSetByKind() const;

private:
    std::int32_t pendingCount_ = 0;
    std::int32_t slottedFlag_ = 0;
    std::int32_t fromSlotPane_ = 0;
    // Checks the record's kind; false (with the warning) for another kind.
    static bool HasKind(const ContentRecord* itemRecord, std::int32_t kind);
    void LinkItemRecord(const ContentRecord* itemRecord, std::int32_t count, std::int32_t detailId,
                        std::int32_t detailValue);
    void SetExtra(const MasterRecord* extra);
    bool KindTwoColumnIs(int column, std::int32_t value) const;
    bool KindOneColumnIs(int column, std::int32_t value) const;

    std::int32_t subKind_ = 0;
    std::int32_t detailId_ = 0;
    std::int32_t detailValue_ = 0;
    std::int32_t mark_ = 0;
    IdLists idLists_;
    std::shared_ptr<void> tag_;
    std::int32_t statA_ = 0;
    std::int32_t statB_ = 0;
    std::int32_t statC_ = 0;
    std::int32_t statD_ = 0;
    std::int32_t statE_ = 0;
    const ItemRecord* kindOneDetail_ = nullptr;
    const EquipmentRecord* kindTwoDetail_ = nullptr;
    const Table11Record* kindThreeDetail_ = nullptr;
    const MasterRecord* extraRecord_ = nullptr;
    std::int32_t statF_ = 0;
    std::int32_t statG_ = 0;
    const SlotFlagsRecord* linkedRecord_ = nullptr;
    bool flag_ = false;
    OwnedItemData stored_;
    const ContentRecord* itemRecord_ = nullptr;
    std::string parameterText_;
};

}  // namespace game
