#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class CharacterRecord;
class OwnedCharacter;
class OwnedItem;

// The operations that build, restore and change the owned characters of the user-data store. Stateless:
// callers create an instance (or use a temporary) and call it. A character "with id N" is the first stored
// character whose instance id is N. Operations work on the stored objects; queries of the store hand out
// copies, which come back through UserDataManager::StoreCharacter.
class CharacterDataUtil {
public:
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;

    // Game-constant key of the low-HP divisor (HP at or below max / N is critical).
    static constexpr const char* kLowHpDivisorKey = "LowHpDivisor";
    // The condition key of the critical condition.
    static constexpr std::int32_t kCriticalConditionKey = 4;

    // --- creation and restore ---------------------------------------------------------------------------
    // Appends a new character built from the record; an empty name takes the record's default name text.
    // A null record logs an error and changes nothing.
    void CreateFromMaster(const CharacterRecord* record, const std::string& name) const;
    // Rebuilds a saved character, repairs its granted commands and equipment against the current data and
    // inventory, and appends it to the store. An unreadable text or unknown character id logs an error.
    void RestoreFromJson(const std::string& text, bool saveFlag) const;

    // --- HP and MP (null when there is no such character) ----------------------------------------------
    OwnedCharacter* RestoreHp(std::int32_t characterId, std::int32_t amount) const;
    OwnedCharacter* RestoreMp(std::int32_t characterId, std::int32_t amount) const;
    OwnedCharacter* DamageHp(std::int32_t characterId, std::int32_t amount, bool allowZero) const;
    OwnedCharacter* AddBonusValue(std::int32_t characterId, std::int32_t amount) const;

    // --- conditions -------------------------------------------------------------------------------------
    OwnedCharacter* AddCondition(std::int32_t characterId, std::int32_t conditionId) const;
    OwnedCharacter* RemoveCondition(std::int32_t characterId, std::int32_t conditionId, bool removeAll) const;

    // --- pools (the charges, keyed by charge kind) -------------------------------------------------------
    // pool[key] + amount, lowered to the key's maximum; no lower bound. KeyNotFoundException for a key the
    // pools do not hold (or a character without parameters).
    OwnedCharacter& AddToPool(OwnedCharacter& character, std::int32_t key, std::int32_t amount) const;
    // Null when there is no such character or its pools lack the key.
    OwnedCharacter* AddToPoolById(std::int32_t characterId, std::int32_t key, std::int32_t amount) const;
    // AddToPool for every key the pools held before the first change, in key order.
    OwnedCharacter* AddToAllPools(std::int32_t characterId, std::int32_t amount) const;

    // --- jobs and names ---------------------------------------------------------------------------------
    // Removes the first command of each id the job grants. DataNotFoundException without the job record.
    void RemoveJobGrants(OwnedCharacter& character, std::int32_t jobId) const;
    // Makes the job current for every character with the id, when the party knows the job.
    // DataNotFoundException without the job record.
    void SetCurrentJob(std::int32_t characterId, std::int32_t jobId) const;
    // Tells the rules that a character's job was set; an error line when there is no such character.
    void NotifyJobSet(std::int32_t characterId, std::int32_t jobId) const;
    // Moves every character to the paired job, when a record has that id.
    void ToggleAllJobTiers() const;
    // Links the character record and rebuilds the parameters at full HP and MP; an error line when the
    // character or the record is missing.
    void SetCharacterRecord(std::int32_t characterId, std::int32_t characterRecordId) const;
    // Appends a job entry (counter 1) unless the character already has one for the job.
    void AddJobEntry(std::int32_t characterId, std::int32_t jobId) const;
    // 7-12 for 1-6, 1-6 for 7-12, 0 otherwise.
    static std::int32_t GetPairedJobId(std::int32_t jobId);
    // Stores the given name and publishes it; error log without such a character.
    void SetByQuery(std::int32_t characterId, const std::string& name) const;

    // --- equipment --------------------------------------------------------------------------------------
    // Whether the item may go into the slot for a character of the hand kind: the item's slot flags allow
    // the slot and its equipment type flags allow the hand kind.
    static bool CanEquip(const OwnedItem& item, std::int32_t slot, std::int32_t handKind);
    // Puts the item into the slot when the permission test passes; false (with an error line) otherwise.
    bool EquipWithOptions(OwnedCharacter& character, std::int32_t slot,
                          std::shared_ptr<OwnedItem> item) const;
    // 0 for slot 5, 1 for slot 6, 99 otherwise.
    static std::int32_t GetAccessoryIndex(std::int32_t slot);

    // Equips a weapon or armour item into the slot, moving the (character, slot) mark in the item list from
    // the previous item to the new one. A null character, another item kind or a failed permission test
    // leave an error line and change nothing; a null item throws.
    void Equip(OwnedCharacter* character, ItemList& items, std::int32_t slot,
               std::shared_ptr<OwnedItem> item) const;
    // Equip, then makes the two hands agree with the new item: a two-handed weapon, two pieces of armour
    // (unless the rules allow them) or two ordinary weapons leave the other hand holding its empty item.
    void EquipHand(OwnedCharacter* character, ItemList& items, std::int32_t slot,
                   std::shared_ptr<OwnedItem> item) const;
    // Puts into the other hand (2 for hand 1, else 1) its empty item from the list.
    void ClearOtherHand(OwnedCharacter* character, ItemList& items, std::int32_t hand) const;
    // Puts into each slot but the accessories (5 and 6) its empty item from the list.
    void ClearAllEquipment(OwnedCharacter* character, ItemList& items) const;
    // Whether the item's effect set names an effect of the accessory-trigger kind.
    static bool IsAccessoryTriggerItem(const OwnedItem& item);

    // The (character, slot) mark of the item with the id in the list: unmarking an id the list lacks logs an
    // error, marking one does nothing; a mark is held once.
    static void MarkEquipped(ItemList& items, std::int32_t itemId, std::int32_t characterId,
                             std::int32_t slot);
    static void UnmarkEquipped(ItemList& items, std::int32_t itemId, std::int32_t characterId,
                               std::int32_t slot);

    // The first stored character with the instance id; null when none.
    static OwnedCharacter* Find(std::int32_t characterId);
};

}  // namespace game
