#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/InsertionOrderedMap.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/state/owned/RememberedActions.h"

namespace game {

class CharacterCursorMemory;
class CharacterRecord;
class IdPairRecord;
class MasterRecord;
class OwnedItem;
class PairSlotTable;
class PartyMemberStatus;
class ProgressEntry;
class Table21Record;

// One character the player owns, in the party or in reserve: its character record, its saved values (the
// save block, read and written through the accessors), its collections (kept live here and written into the
// save block's texts by ToJson), its party member status and the caches of its derived values.
//
// The status points back at its character, so a character is never moved: copying builds a new status for
// the copy (the copy constructor), and the collections of a character are its own, except the remembered
// actions and the cursor memory, which a copy shares with its source. Clone instead shares everything.
class OwnedCharacter {
public:
    using RecordList = std::vector<const MasterRecord*>;
    using PairList = std::vector<std::shared_ptr<IdPairRecord>>;
    using SlotTableList = std::vector<std::shared_ptr<PairSlotTable>>;
    using ProgressList = std::vector<std::shared_ptr<ProgressEntry>>;
    // Slot number (1 to 6) -> item; a slot is absent or holds an item, never null.
    // Slot -> item, in the order each slot was first set: optimising and clearing walk it in that order.
    using EquipmentTable = InsertionOrderedMap<std::int32_t, std::shared_ptr<OwnedItem>>;
    using IdList = std::vector<std::int32_t>;
    using FlagTable = std::map<std::int32_t, bool>;
    // Key -> value: the character's table of values the battle's calculations read (GetCharacterTableValue).
    using ValueTable = std::map<std::int32_t, std::int32_t>;
    // Hand (1 or 2) -> value: the battle's second-hand table, one entry per hand at most; the hand-swap rule
    // reads and clears it. It lives for the session only and is not saved.
    using SecondHandTable = std::map<std::int32_t, std::int32_t>;
    // Item id -> count: the items the character used in battle by a variant's item rule. It lives for the
    // session only and is not saved.
    using UsedItemTable = std::map<std::int32_t, std::int32_t>;
    // Pairs grouped under a record, in record id order; a list may hold empty (null) places.
    struct RecordOrder {
        bool operator()(const MasterRecord* a, const MasterRecord* b) const;
    };
    using PairGroupTable = std::map<const MasterRecord*, PairList, RecordOrder>;
    // The record of an id in the table the character's linked records and pair-group keys come from.
    using RecordFinder = std::function<const MasterRecord*(std::int32_t)>;
    // How a restore reports a slot table or progress entry whose saved text gives nothing: a full restore
    // of the party treats it as an error, a slot's summary only warns.
    enum class UnreadableEntry { Warning, Error };

    // The two hand slots of the equipment.
    static constexpr std::int32_t kFirstHandSlot = 1;
    static constexpr std::int32_t kSecondHandSlot = 2;
    // Game constant keys: the cap of the bonus and of the capped value, and kind 22's starting value.
    static constexpr const char* kValueCapKey = "MaxLevel";
    static constexpr const char* kParameterConstantKey = "StartingParameter22";
    // The ability column holding the trait an ability gives, and the trait code of two weapons.
    static constexpr int kAbilityTraitColumn = 6;
    static constexpr std::int32_t kTwoWeaponTrait = 1;

    // A new character: every collection empty except one empty slot table per slot-table kind and one false
    // flag per flag definition of the variant rules (a repeated flag id throws ArgumentException).
    OwnedCharacter();
    // A character restored from its save block, which it takes as its own; every collection empty until
    // RestoreCollections rebuilds them from the block's texts.
    explicit OwnedCharacter(CharacterSaveBlock block);
    // An independent copy: new collections holding copies of the source's pairs, slot tables, progress
    // entries and items, the same records, a copied save block and a status copied for the copy (current HP
    // and MP set through the clamping setters). The remembered actions and the cursor memory are shared with
    // the source; the auxiliary value and the caches are not copied.
    OwnedCharacter(const OwnedCharacter& other);
    OwnedCharacter& operator=(const OwnedCharacter&) = delete;
    ~OwnedCharacter();
    // A shallow copy: every collection, the records, the status, the save block, the remembered actions and
    // the cursor memory are the source's own objects, so a change through either character shows in both;
    // the plain values (auxiliary and extra value, the caches) are copied. The shared status still names the
    // source as its owner, so the source must outlive the clone while the clone reads its parameters.
    std::unique_ptr<OwnedCharacter> Clone();

    // --- saving and restoring -------------------------------------------------------------------------
    // Writes the collections and the extra value into the save block's texts and answers its JSON.
    std::string ToJson();
    // The reverse of ToJson on this character's save block: the linked records and pair-group keys through
    // the finder, pairs and slot tables by their records' ids, items from their stored records, and the
    // status from the character record, the equipment (Refresh) and its saved text. What no longer reads or
    // resolves (an id without a record, a text that is not JSON) is left out with a warning; a slot table or
    // progress entry that gives nothing is left out with a line of the given kind naming the character.
    void RestoreCollections(const RecordFinder& findRecordRow,
                            UnreadableEntry unreadable = UnreadableEntry::Warning);
    // A character from a save block text, with RestoreCollections; null with a warning for a text that gives
    // no save block.
    static std::unique_ptr<OwnedCharacter> FromJson(std::string_view text, const RecordFinder& findRecordRow,
                                                    UnreadableEntry unreadable = UnreadableEntry::Warning);

    // --- the save block -------------------------------------------------------------------------------
    const CharacterSaveBlock& GetSaveBlock() const { return *block_; }
    CharacterSaveBlock& SaveBlock() { return *block_; }
    std::int32_t GetId() const { return block_->Id; }
    void SetId(std::int32_t value) { block_->Id = value; }
    // Written only by SetCharacterRecord.
    std::int32_t GetCharacterId() const { return block_->CharacterId; }
    bool IsActive() const { return block_->Active; }
    void SetActive(bool value) { block_->Active = value; }
    std::int32_t GetProgressId() const { return block_->ProgressId; }
    void SetProgressId(std::int32_t value) { block_->ProgressId = value; }
    // With the character record id, the number that names the character's asset group (its face and
    // portrait): the progress id.
    std::int32_t GetGraphicVariant() const { return block_->ProgressId; }
    const std::string& GetName() const { return block_->Name; }
    void SetName(std::string value) { block_->Name = std::move(value); }
    std::int32_t GetBonus() const { return block_->Bonus; }
    // Stores the value, lowered to the cap constant when that is smaller (values below it, negative ones
    // included, are kept).
    void SetBonus(std::int32_t value);
    std::int32_t GetSavedIntA() const { return block_->SavedIntA; }
    void SetSavedIntA(std::int32_t value) { block_->SavedIntA = value; }
    std::int32_t GetSavedIntB() const { return block_->SavedIntB; }
    void SetSavedIntB(std::int32_t value) { block_->SavedIntB = value; }
    std::int32_t GetSavedIntC() const { return block_->SavedIntC; }
    // The id of the character's kind record, 0 for none: the second saved integer, which the member screens
    // give and test as the kind. The battle menu reads the same value (its save value 148) as the record that
    // owns the character's special command set.
    std::int32_t GetKindId() const { return block_->SavedIntB; }
    std::int32_t GetSaveValue148() const { return block_->SavedIntB; }
    void SetSavedIntC(std::int32_t value) { block_->SavedIntC = value; }
    // The fourth saved integer; the variant's command rules read it as the character's save value 156.
    std::int32_t GetSavedIntD() const { return block_->SavedIntD; }
    void SetSavedIntD(std::int32_t value) { block_->SavedIntD = value; }
    std::int32_t GetSaveValue156() const { return block_->SavedIntD; }
    std::int32_t GetIntA() const { return block_->GetIntA(); }
    std::int32_t GetIntB() const { return block_->GetIntB(); }
    std::int32_t GetIntC() const { return block_->GetIntC(); }

    // --- plain values and collections -----------------------------------------------------------------
    std::int32_t GetAuxValue() const { return auxValue_; }
    void SetAuxValue(std::int32_t value) { auxValue_ = value; }
    // Kept beside the save block and written into it by ToJson.
    std::int32_t GetExtraValue() const { return extraValue_; }
    void SetExtraValue(std::int32_t value) { extraValue_ = value; }
    // The link a battle's link condition (501, 508) records on the character while it holds: the record id of
    // the linked unit and that unit's key (BattleUtility::GetParameterKey); 0 for none. Kept in memory for
    // the session only: the save block has no place for them, so neither ToJson nor a copy carries them
    // (Clone shares them as its plain values).
    std::int32_t GetLinkedId() const { return linkedId_; }
    void SetLinkedId(std::int32_t id) { linkedId_ = id; }
    std::int32_t GetLinkedKey() const { return linkedKey_; }
    void SetLinkedKey(std::int32_t key) { linkedKey_ = key; }

    RecordList& LinkedRecords() { return *linkedRecords_; }
    const RecordList& LinkedRecords() const { return *linkedRecords_; }
    PairList& Pairs() { return *pairList_; }
    const PairList& Pairs() const { return *pairList_; }
    SlotTableList& SlotTables() { return *slotTables_; }
    const SlotTableList& SlotTables() const { return *slotTables_; }
    ProgressList& ProgressEntries() { return *progressEntries_; }
    const ProgressList& ProgressEntries() const { return *progressEntries_; }
    EquipmentTable& Equipment() { return *equipment_; }
    const EquipmentTable& Equipment() const { return *equipment_; }
    RememberedActions& GetRememberedActions() { return rememberedActions_; }
    IdList& IdListA() { return *idListA_; }
    const IdList& IdListA() const { return *idListA_; }
    IdList& IdListB() { return *idListB_; }
    const IdList& IdListB() const { return *idListB_; }
    PairGroupTable& PairGroups() { return *pairGroups_; }
    const PairGroupTable& PairGroups() const { return *pairGroups_; }
    FlagTable& Flags() { return *flags_; }
    const FlagTable& Flags() const { return *flags_; }
    ValueTable& Values() { return *values_; }
    const ValueTable& Values() const { return *values_; }
    SecondHandTable& SecondHands() { return *secondHands_; }
    const SecondHandTable& SecondHands() const { return *secondHands_; }
    UsedItemTable& UsedItems() { return *usedItems_; }
    const UsedItemTable& UsedItems() const { return *usedItems_; }
    IdList& IdListC() { return *idListC_; }
    const IdList& IdListC() const { return *idListC_; }
    IdList& IdListD() { return *idListD_; }
    const IdList& IdListD() const { return *idListD_; }
    // The ids of the marks the character holds (the learning mark its equipped items give, say), in the order
    // gained. Not part of the save block.
    IdList& Marks() { return *marks_; }
    const IdList& Marks() const { return *marks_; }
    const CharacterRecord* GetCharacterRecord() const { return characterRecord_; }
    // Null until a character record is set (or restored).
    PartyMemberStatus* GetParameters() const { return parameters_.get(); }
    CharacterCursorMemory& GetCursorMemory() const { return *cursorMemory_; }

    // --- parameters, derived values and equipment effects ---------------------------------------------
    // Links the record (its id goes to the save block) and builds a new status from it: base values from
    // its int columns, kind 22 from the parameter constant, the charge maxima from ints 10 to 17. With
    // resetToFull the current HP, MP and charges start at their maxima. A null record throws
    // ArgumentNullException (after the save block's id was set to 0).
    void SetCharacterRecord(const CharacterRecord* record, bool resetToFull);
    // A copy of source owned by this character, with source's current HP and MP set through the clamping
    // setters.
    void SetParameters(const PartyMemberStatus& source);
    // Stores the item in the slot (a null item throws ArgumentNullException), then Refresh.
    void SetEquipment(std::int32_t slot, std::shared_ptr<OwnedItem> item);
    // Writes the effects of the equipped items into the status's refresh bonus set: the parameter terms,
    // the granted condition records, the id tables, the linked ids and the two id lists.
    void Refresh();

    // Int 2 of the character record; 1 without a record.
    std::int32_t GetClassKind() const;
    // Int 2 of the character record; InvalidOperationException without a record.
    std::int32_t GetClassKindStrict() const;
    // min(cap constant, int 4 of the record (0 without one) + bonus).
    std::int32_t GetCappedValue() const;
    // Int 4 and int 3 of the growth row of the character and its progress id (the first row of table 21 with
    // the character id in int 1 and the progress id in int 2); 0 without a row. The row is cached: A keeps a
    // cached row even when the progress id changed, B looks it up again then.
    std::int32_t GetGrowthValueA() const;
    std::int32_t GetGrowthValueB() const;
    // The growth row itself, the record the character links beside its character record, looked up again
    // when the progress id changed (as B); null without a row.
    const Table21Record* GetGrowthRow() const;
    // The derived value of the capped value, recomputed when the capped value changed (or is 0).
    std::int32_t RefreshCappedValue();
    // The progress entry of the save block's progress id; null when there is none.
    std::shared_ptr<ProgressEntry> GetActiveProgressEntry() const;
    // The pairs whose first record is present and has 12 in int 4.
    std::int32_t CountKind12Pairs() const;
    // Whether a learn entry's ability (a pair's first record) has the two-weapon trait code in its trait
    // column: the trait that lets the character hold a weapon in each hand.
    bool GetCachedStatic() const;
    // Whether exactly one of the two hand slots holds an item of sub-kind 2, the other holds an equipment
    // item the variant accepts, and the variant accepts the character. False when a hand slot is empty.
    bool CheckHandEquipmentRule() const;

private:
    struct SharingTag {};
    // The shallow copy behind Clone.
    OwnedCharacter(const OwnedCharacter& other, SharingTag);

    void CreateSlotTables();
    void CreateFlags();
    const Table21Record* FindGrowthRow() const;

    std::int32_t auxValue_ = 0;
    // The collections, the status and the save block are held through shared pointers so that a Clone can
    // share them with its source; the other constructors give each character its own.
    std::shared_ptr<RecordList> linkedRecords_ = std::make_shared<RecordList>();
    std::shared_ptr<PairList> pairList_ = std::make_shared<PairList>();
    std::shared_ptr<SlotTableList> slotTables_ = std::make_shared<SlotTableList>();
    std::shared_ptr<ProgressList> progressEntries_ = std::make_shared<ProgressList>();
    std::shared_ptr<EquipmentTable> equipment_ = std::make_shared<EquipmentTable>();
    RememberedActions rememberedActions_;
    std::shared_ptr<IdList> idListA_ = std::make_shared<IdList>();
    std::shared_ptr<IdList> idListB_ = std::make_shared<IdList>();
    std::shared_ptr<PairGroupTable> pairGroups_ = std::make_shared<PairGroupTable>();
    std::shared_ptr<FlagTable> flags_ = std::make_shared<FlagTable>();
    std::shared_ptr<ValueTable> values_ = std::make_shared<ValueTable>();
    std::shared_ptr<SecondHandTable> secondHands_ = std::make_shared<SecondHandTable>();
    std::shared_ptr<UsedItemTable> usedItems_ = std::make_shared<UsedItemTable>();
    std::shared_ptr<IdList> idListC_ = std::make_shared<IdList>();
    std::shared_ptr<IdList> idListD_ = std::make_shared<IdList>();
    std::shared_ptr<IdList> marks_ = std::make_shared<IdList>();
    const CharacterRecord* characterRecord_ = nullptr;
    std::shared_ptr<PartyMemberStatus> parameters_;
    std::shared_ptr<CharacterSaveBlock> block_ = std::make_shared<CharacterSaveBlock>();
    std::int32_t cachedDerivedValue_ = 0;
    std::int32_t cachedCappedValue_ = 0;
    mutable const Table21Record* cachedGrowthRow_ = nullptr;
    std::int32_t extraValue_ = 0;
    std::int32_t linkedId_ = 0;
    std::int32_t linkedKey_ = 0;
    std::shared_ptr<CharacterCursorMemory> cursorMemory_;
};

}  // namespace game
